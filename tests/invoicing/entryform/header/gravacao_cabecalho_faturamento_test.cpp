#include "gravacao_cabecalho_fixture.h"

#include "core/funcoes/excecao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "support/falha.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_faturamento_test {

using ::testing::ElementsAre;

namespace {

using digEmNf::CodPedido;

class FaturamentoCabecalho : public GravacaoCabecalhoTeste {};

// An invoice number already stored stops the billing with the next free
// number of the series, which the issuing form keeps.
TEST_F(FaturamentoCabecalho, NumeroDeNotaJaCadastradoNomeiaOProximoLivre)
{
    for (const char* numero : {"00000120", "00000121", "00000125"})
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', '1')")
                           .arg(QLatin1String(numero)));
    QString proximo;
    EXPECT_EQ(falha([&] { gravacao().NfSaidCUpdateError(QStringLiteral("120"), QStringLiteral("1"), proximo); }),
              QStringLiteral("O Nº de NF \"120\" já foi cadastrado.\rFavor informar corretamente o nº de NF nas "
                             "configurações.\rO próximo nº de NF disponível é 00000122."));
    EXPECT_EQ(proximo, QStringLiteral("00000122"));
}

// The reservations of the quote the document came from all go, with
// their items; other quotes keep theirs.
TEST_F(FaturamentoCabecalho, ReservasDaCotacaoSaoExcluidas)
{
    const std::pair<int, const char*> reservas[] = {{1, "00000040"}, {2, "00000040"}, {3, "00000041"}};
    for (const auto& [codigo, orcamento] : reservas) {
        banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES (%1, '01', '%2')")
                           .arg(codigo)
                           .arg(QLatin1String(orcamento)));
        for (int seq : {1, 2})
            banco.executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA) "
                                          "VALUES (%1, '00001', '0000', %2)")
                               .arg(codigo)
                               .arg(seq));
    }
    banco.executar("UPDATE PEDIDOC SET CODORC = '00000040'");
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", CodPedido(QStringLiteral("00000150"))));
    gravacao().PExcluiReservaOrc();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVASC"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVASI"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVASI WHERE CODRESERVA = 3"), 2);
}

// The invoice-number settings do not open while a header mode is on.
TEST_F(FaturamentoCabecalho, ConfiguracaoDaNumeracaoForaDosModos)
{
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    visao.DefinirPainel(1, QStringLiteral("Inclusão"));
    gravacao().BtModNFClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Para acessar as configurações saia do modo de inclusão.")));

    motor->Quadro().DefinirOpcaoCab({});
    EXPECT_EQ(falha([&] { gravacao().BtModNFClick(); }), QStringLiteral("Rotina não implementada!"));
}

// Outside the modes the settings open on the entry form, which tells them
// whether the header's operation is a sales return (nothing without one).
TEST_F(FaturamentoCabecalho, ConfiguracaoPerguntaAOperacaoDoCabecalho)
{
    struct Configuracao : IDialogosDigEmNf {
        void ConfigurarNumeracaoNF(IFormularioDigitacaoNF& Formulario) override
        {
            respostas << Formulario.OperacaoDevolucaoVenda();
        }
        QList<std::optional<bool>> respostas;
    } configuracao;
    Registro<IDialogosDigEmNf>::Substituicao registro{&configuracao};

    motor->CdOperc().reset();
    gravacao().BtModNFClick();
    for (const char* devolucao : {"S", "N"}) {
        TCdoperc operacao;
        operacao.SetDevvenda(QLatin1String(devolucao));
        motor->CdOperc() = operacao;
        gravacao().BtModNFClick();
    }
    EXPECT_EQ(configuracao.respostas, (QList<std::optional<bool>>{std::nullopt, true, false}));
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_faturamento_test
