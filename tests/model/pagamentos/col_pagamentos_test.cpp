// The payments of a sale in memory and their total.
#include "model/pagamentos/col_pagamentos.h"

#include <gtest/gtest.h>

TEST(ColPagamentos, TotalSomaDinheiroETickets)
{
    TColPagamentos pagamentos;
    EXPECT_EQ(pagamentos.Total(), 0);

    TTicket& ticket = pagamentos.Ticket();
    ticket.Quantidade = 10;
    ticket.Valorunitario = 25;
    EXPECT_DOUBLE_EQ(ticket.Total(), 250);  // no discount
    ticket.Descontoperc = 3;
    ticket.Descontovalor = 0.5;
    EXPECT_DOUBLE_EQ(ticket.Total(), 237.5);  // (25.00 - 0.50 - 0.75) x 10

    pagamentos.SetDinheiro(12.5);
    EXPECT_DOUBLE_EQ(pagamentos.Total(), 250);
}
