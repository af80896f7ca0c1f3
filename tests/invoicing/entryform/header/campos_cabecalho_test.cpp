// The header's project, commissions and the items following the client.
#include "cabecalho_teste.h"

#include "core/funcoes/registro.h"
#include "invoicing/entryform/header/campos_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_campos_cabecalho_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Adds project control and four projects to the base fixture. Project 5 is open for branch "01"
// and client "00000001"; 6 is concluded, 7 belongs to another client and 8 to another branch. Each
// of those three differs from 5 in one respect only, so a refusal points to one rule.
class CamposCabecalho : public CabecalhoDigEmNfTeste {
protected:
    void SetUp() override
    {
        CabecalhoDigEmNfTeste::SetUp();
        // Inserts a row only when PARAFAT is empty. The UPDATE that follows would otherwise change
        // nothing and leave project control off.
        banco.executar("INSERT INTO PARAFAT (USACONTROLEPROJETOS) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        banco.executar("UPDATE PARAFAT SET USACONTROLEPROJETOS = 'S'");
        // The parameter instance is dropped so that the next read sees the 'S' just written.
        parametrosMudaram();
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE) VALUES ('01', 5, 'OBRA', "
                       "'00000001')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, DATACONCLUSAO) VALUES ('01', 6, "
                       "'FEITA', '00000001', '2026-01-31')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE) VALUES ('01', 7, 'OUTRO', "
                       "'00000002')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE) VALUES ('02', 8, 'FILIAL 2', "
                       "'00000001')");
        // This is the client of projects 5, 6 and 8, and the one the project check compares with.
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    }
    // Builds a new object on each call, so what carries over from one call to the next lives in
    // the engine, the screen and the dialogs.
    TCamposCabecalhoDigEmNf campos() { return TCamposCabecalhoDigEmNf(*motor); }
};

// A project of the branch and client that is still open is taken, its
// name shown as the hint; the others go back to 0 with their reason.
TEST_F(CamposCabecalho, ProjetoDaFilialEDoClienteEmAberto)
{
    struct Caso {
        const char* projeto;
        bool aceito;
        const char* mensagem;
    };
    // "0" passes although no project 0 exists; it is also the value a refused field goes back to.
    // "5,7" passes although 7 alone is refused. Project 8 gets the same message as the unknown 77,
    // so another branch's project counts as nonexistent.
    for (const Caso& c : {Caso{"5", true, nullptr}, Caso{"5,7", true, nullptr}, Caso{"0", true, nullptr},
                          Caso{"77", false, "Não existe o número de projeto informado."},
                          Caso{"8", false, "Não existe o número de projeto informado."},
                          Caso{"6", false, "O projeto informado já foi concluido."},
                          Caso{"7", false, "O cliente do projeto informado não é o mesmo do pedido."}}) {
        SCOPED_TRACE(c.projeto);
        // Messages and hints pile up from case to case; ElementsAre below must see only those of
        // the current one.
        dialogos.limpar();
        visao.dicas.clear();
        visao.textos[QStringLiteral("CodProj")] = QString::fromLatin1(c.projeto);
        EXPECT_EQ(campos().CodProjExit2(), c.aceito);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.textos.value(QStringLiteral("CodProj")), QStringLiteral("0"));
            EXPECT_EQ(visao.Focado(), QStringLiteral("CodProj"));
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
    visao.textos[QStringLiteral("CodProj")] = QStringLiteral("5");
    ASSERT_TRUE(campos().CodProjExit2());
    EXPECT_EQ(visao.dicas.value(QStringLiteral("CodProj")), QStringLiteral("Identificação: OBRA"));
    // Editing the number drops the hint, so the name of project 5 does not stay beside a different
    // number.
    campos().CodProjChange();
    EXPECT_TRUE(visao.dicas.value(QStringLiteral("CodProj")).isEmpty());

    // Without project control any number passes unread.
    banco.executar("UPDATE PARAFAT SET USACONTROLEPROJETOS = 'N'");
    // 77 was refused in the first loop; once the settings are read again it is accepted.
    parametrosMudaram();
    visao.textos[QStringLiteral("CodProj")] = QStringLiteral("77");
    EXPECT_TRUE(campos().CodProjExit2());
}

// The project search's choice is checked as if typed; none leaves the
// field alone.
TEST_F(CamposCabecalho, PesquisaDeProjetos)
{
    struct Pesquisa : IDialogosDigEmNf {
        int escolhido = 0;
        int PesquisaProjeto() override { return escolhido; }
    } pesquisa;
    // Declared after the search it points to, so it is destroyed first and never outlives it.
    const Registro<IDialogosDigEmNf>::Substituicao registrada(&pesquisa);
    visao.textos[QStringLiteral("CodProj")] = QStringLiteral("3");
    campos().BtPesqCodProjClick();
    EXPECT_EQ(visao.textos.value(QStringLiteral("CodProj")), QStringLiteral("3"));
    // Project 6 is concluded, so the choice meets the same refusal as typing it: the message, then
    // 0 in the field.
    pesquisa.escolhido = 6;
    campos().BtPesqCodProjClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O projeto informado já foi concluido.")));
    EXPECT_EQ(visao.textos.value(QStringLiteral("CodProj")), QStringLiteral("0"));
}

// Zero is the lowest commission accepted and "-0,01" is already refused. A refused commission is
// emptied, not set to 0 as a project is, and the focus returns to the field named in the call.
TEST_F(CamposCabecalho, ComissaoNegativaELimpa)
{
    visao.textos[QStringLiteral("Comissao2")] = QStringLiteral("0");
    campos().ComissaoExit(QStringLiteral("Comissao2"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.textos[QStringLiteral("Comissao2")] = QStringLiteral("-0,01");
    campos().ComissaoExit(QStringLiteral("Comissao2"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("A comissão não pode ser negativa.")));
    EXPECT_TRUE(visao.textos.value(QStringLiteral("Comissao2")).isEmpty());
    EXPECT_EQ(visao.Focado(), QStringLiteral("Comissao2"));
}

// Every item of the document, the cancelled one too, takes the header's
// client; another document's items keep theirs.
TEST_F(CamposCabecalho, ItensSeguemOClienteDoCabecalho)
{
    // Each text fills the order, item number and cancelled flag. All three items start with client
    // "00000009", so a changed client can only come from the update.
    for (const char* linha : {"'00000010', 1, 'N'", "'00000010', 2, 'S'", "'00000011', 1, 'N'"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_ITEM, CANCELADO, "
                                      "CODCLIENTE, CODPROD, CODGRADE) VALUES ('01', '51', %1, '00000009', '000001', "
                                      "'0000')")
                           .arg(QLatin1String(linha)));
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000010");
    campos().PAtualizaClienteItens();
    // The inner query sorts the items so that the joined text has a predictable order.
    EXPECT_EQ(banco.valor("SELECT LIST(CODPEDIDO || '/' || CODCLIENTE, ' ') FROM (SELECT CODPEDIDO, CODCLIENTE "
                          "FROM PEDIDOI ORDER BY CODPEDIDO, ID_ITEM)")
                  .toString(),
              QStringLiteral("00000010/00000001 00000010/00000001 00000011/00000009"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_campos_cabecalho_test
