"""The portraits of all eleven sets."""

from people import portraits

for number in range(len(portraits.PEOPLE)):
    portraits.declare(number)
