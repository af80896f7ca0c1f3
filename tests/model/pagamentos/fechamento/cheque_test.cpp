// The cheques of the sale screens: their kind by their dates, the refusal
// of a cheque given twice, and their place in the sale's payments.
#include "model/pagamentos/fechamento/cheque.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_fechamento_cheque_test {

namespace {

using ::testing::ElementsAre;

// Works out a cheque's kind from its dates, refuses the same cheque twice in a collection, and
// adds cheques to the payments of a sale. The kind follows from the date setters, so it is right
// once both have been called. The collection takes ownership of each cheque passed in and reports
// a refusal both by returning false and by a dialog.
TEST(Cheque, TipoPelasDatasDeEmissaoEBomPara)
{
    struct Caso {
        const char* emissao;
        const char* entrada;
        const char* tipo;
    };
    // A cheque is PREDATADO when its entry date is after the issue date; the same day or an
    // earlier one is A VISTA. If either date is blank or impossible, such as 31/02/2026, the kind
    // is XX.
    for (const Caso& c : {Caso{"10/01/2026", "10/01/2026", "A VISTA"}, Caso{"10/01/2026", "11/01/2026", "PREDATADO"},
                          Caso{"10/01/2026", "09/01/2026", "A VISTA"}, Caso{"10/01/2026", "", "XX"},
                          Caso{"31/02/2026", "10/03/2026", "XX"}}) {
        TCheque ch;
        ch.SetDtEmissao(QString::fromLatin1(c.emissao));
        ch.SetDtEntrada(QString::fromLatin1(c.entrada));
        EXPECT_EQ(ch.Tipo, QString::fromLatin1(c.tipo)) << c.emissao << " " << c.entrada;
        // The entry date is returned as typed, even when blank.
        EXPECT_EQ(ch.GetDtEntrada(), QString::fromLatin1(c.entrada));
    }
    TCheque ch;
    ch.CnpjCpf = QStringLiteral("12.345.678/0001-95");
    // The getter cuts the document to 14 characters, so the 18 of a formatted CNPJ lose their end.
    EXPECT_EQ(ch.GetCnpjCpf(), QStringLiteral("12.345.678/000"));
}

// Fills the four fields that identify a cheque, plus its amount; the dates stay unset because the
// collection tests do not use them.
std::unique_ptr<TCheque> chequeDe(const char* Banco, const char* Agencia, const char* Conta, const char* Numero,
                                  double Valor)
{
    auto c = std::make_unique<TCheque>();
    c->CodBanco = QString::fromLatin1(Banco);
    c->CodAgencia = QString::fromLatin1(Agencia);
    c->Conta = QString::fromLatin1(Conta);
    c->NumCheque = QString::fromLatin1(Numero);
    c->SetValor(Valor);
    return c;
}

TEST(ColCheques, RecusaOMesmoChequeAindaQueDeOutroValor)
{
    DialogosRoteirizados dialogos;
    TColCheques cheques;
    EXPECT_TRUE(cheques.Adicionar(chequeDe("001", "1234", "5678", "000001", 100)));
    EXPECT_TRUE(cheques.Adicionar(chequeDe("001", "1234", "5678", "000002", 50)));
    // Same agency, account and number as the first, but another bank, so it is a different cheque.
    EXPECT_TRUE(cheques.Adicionar(chequeDe("237", "1234", "5678", "000001", 25)));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
    // All four fields match the first cheque; the amount of 999 does not make it a new one.
    EXPECT_FALSE(cheques.Adicionar(chequeDe("001", "1234", "5678", "000001", 999)));
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(
                                          TipoMensagem::Informacao, QStringLiteral("Cheque já Informado!"))));
    EXPECT_EQ(cheques.Count(), 3);
    // 100 + 50 + 25: the refused cheque adds nothing.
    EXPECT_DOUBLE_EQ(cheques.GetValorTotal(), 175);

    // The sale's payments count their cheques with the cash.
    TColPagamentos pagamentos;
    EXPECT_TRUE(pagamentos.GetCheques().Adicionar(chequeDe("001", "1", "2", "3", 40)));
    pagamentos.SetDinheiro(10);
    EXPECT_DOUBLE_EQ(pagamentos.Total(), 50);
    EXPECT_DOUBLE_EQ(pagamentos.GetCheque(0)->GetValor(), 40);
}

}  // namespace

}  // namespace teste_model_pagamentos_fechamento_cheque_test
