// Deleting a product through the fake screen on a real database: the
// refusals of a product in a technical sheet or a purchase order, the
// deactivation offered for a moved product, the rows a deletion removes and
// keeps, and a failure that leaves everything in place.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/seguranca/criptografia.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/exclusao_cad_prod.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_prod_falsa.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_exclusao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RotinasExclusaoFalsas : public IRotinasExclusaoCadProd {
public:
    void PCamposLimpa() override { chamadas << u"PCamposLimpa"_s; }
    void BtCancelarClick() override { chamadas << u"BtCancelarClick"_s; }
    void PExecutaOpcao() override { chamadas << u"PExecutaOpcao"_s; }
    bool PossuiPerfilImposto() override { return perfil; }
    void PExcluiAtividadesServico() override { chamadas << u"PExcluiAtividadesServico"_s; }

    QStringList chamadas;
    bool perfil = false;
};

class ExclusaoCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().EstadoFilial = u"SP"_s;
        conexao = TConexao::getInstancia()->GetConexao();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return conexao; });
        contexto = std::make_unique<TContextoCadProd>(TContextoCadProd{visao, estado, conexao});
        fiscal = std::make_unique<TBancoFiscalCadProd>(*contexto);
        exclusao = std::make_unique<TExclusaoCadProd>(*contexto, *fiscal, rotinas);
        estado.Opcao = u"E"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000010"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD) VALUES ('000010', 'CANETA', 'S', 'T')"_s);
    }
    void TearDown() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Every row that hangs on the product's code, one per table.
    void satelites() const
    {
        for (const QString& sql : {
                 u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000010', 'CX', '01')"_s,
                 u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000010')"_s,
                 u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('000010', '01', '0000')"_s,
                 u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('000010', '02', '0001')"_s,
                 u"INSERT INTO STNASAIDAPORUF (CODPROD, UF) VALUES ('000010', 'MG')"_s,
                 u"INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES ('000010', '-1')"_s,
                 u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD) VALUES ('01', '000010')"_s,
                 u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD) VALUES ('02', '000010')"_s,
                 u"INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES ('000010', '000001')"_s,
                 u"INSERT INTO KITPADRAO (CODKIT, CODPROD) VALUES ('000010', '000099')"_s,
                 u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA) VALUES ('102', '000010', 0, 0)"_s,
                 u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000010', '0001')"_s,
                 u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO) VALUES ('SP', '000010', '040')"_s,
                 u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO) VALUES ('MG', '000010', '040')"_s,
                 u"INSERT INTO DADOSADICECOM (CODPROD, NOMEPROD) VALUES ('000010', 'CANETA AZUL')"_s,
                 u"INSERT INTO IMGPRODECOMMERCE (CODPROD, URLIMAGEM, POSICAO) VALUES ('000010', 'a.png', 1)"_s,
                 u"INSERT INTO CATEGORIASPRODUTOECOM (CODPROD, CODCATEGORIA) VALUES ('000010', '7')"_s,
                 u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE) "
                 u"VALUES ('000010', '4106902', '0107')"_s,
                 u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE) "
                 u"VALUES ('000010', '3550308', '0108')"_s,
                 u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE) "
                 u"VALUES ('000011', '4106902', '0107')"_s,
             })
            banco.executar(sql);
    }
    // The rows of the product per table, in the order of satelites().
    QList<int> linhasDoProduto() const
    {
        QList<int> n;
        for (const char* t : {"PRODUTO", "PRODUNID", "PRODUTODETALHE", "COMPPROD", "STNASAIDAPORUF",
                              "TIPOSERVICOPRODUTO", "PRECOFILIAL", "PRODAPLIC", "CSOSN_PROD", "PRODGRADE",
                              "CODIGOBENEFICIO", "DADOSADICECOM", "IMGPRODECOMMERCE", "CATEGORIASPRODUTOECOM",
                              "SERVICO_CODATIVIDADE"})
            n << conta(u"SELECT COUNT(*) FROM %1 WHERE CODPROD = '000010'"_s.arg(QLatin1String(t)));
        n << conta(u"SELECT COUNT(*) FROM KITPADRAO WHERE CODKIT = '000010'"_s);
        return n;
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    RotinasExclusaoFalsas rotinas;
    TSQLConnection* conexao = nullptr;
    std::unique_ptr<TContextoCadProd> contexto;
    std::unique_ptr<TBancoFiscalCadProd> fiscal;
    std::unique_ptr<TExclusaoCadProd> exclusao;
};

}  // namespace

// "No" to the confirmation leaves the fields filled; a product that came
// from a consultation goes back to idle, one typed in mode "E" waits for
// the next code.
TEST_F(ExclusaoCadProd, NaoConfirmarNaoApagaESegue)
{
    for (const bool carregado : {true, false}) {
        rotinas.chamadas.clear();
        estado.RegistroCarregado = carregado;
        dialogos.responder(false);
        exclusao->PExclui();
        EXPECT_THAT(rotinas.chamadas, ElementsAre(carregado ? u"BtCancelarClick"_s : u"PExecutaOpcao"_s));
    }
    dialogos.responder(false);
    exclusao->PExclui(true);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PExecutaOpcao"_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 1);
}

// A product in a technical sheet (also only as a component) or in a
// purchase order is refused with its message, nothing deleted, the form
// cleared.
TEST_F(ExclusaoCadProd, FichaTecnicaOuOrdemDeCompraRecusam)
{
    struct Caso {
        QString preparo;
        TipoMensagem tipo;
        QString texto;
    };
    const QList<Caso> casos{
        {u"INSERT INTO FICHATECNICAI (CODFICHA, CODPROD) VALUES ('000050', '000010')"_s, TipoMensagem::Informacao,
         u"Este produto está cadastrado em uma ficha técnica. Não será permitido excluí-lo."_s},
        {u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM) VALUES ('1', '01', '000010')"_s, TipoMensagem::Alerta,
         u"Este produto está cadastrado em uma OC e não é permitido excluí-lo."_s},
    };
    for (const Caso& c : casos) {
        banco.executar(u"DELETE FROM FICHATECNICAI"_s);
        banco.executar(u"DELETE FROM OCITENS"_s);
        banco.executar(c.preparo);
        dialogos.limpar();
        rotinas.chamadas.clear();
        dialogos.responder(true);
        exclusao->PExclui();
        ASSERT_EQ(dialogos.mensagens().size(), 2) << c.texto.toStdString();
        EXPECT_EQ(dialogos.mensagens()[1].tipo, c.tipo);
        EXPECT_EQ(dialogos.mensagens()[1].texto, c.texto);
        EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PCamposLimpa"_s, u"PExecutaOpcao"_s));
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 1);
    }
}

// An order item alone counts as a movement in mode "E" (not in another
// mode); the deactivation keeps every row of the product, makes it
// inactive and leaves a "D" audit row.
TEST_F(ExclusaoCadProd, ItemDePedidoOfereceDesativar)
{
    satelites();
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S', HABILITAECOMMERCE = 'N'"_s);
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                   "CONTRATO, ID_ITEM, IDSEQKIT) VALUES ('01', 'PE', '00000001', '000010', '0000', 1, ' ', ' ', 1, 0)"_s);
    estado.Opcao = u"A"_s;
    EXPECT_FALSE(exclusao->FMovimentado());
    estado.Opcao = u"E"_s;
    EXPECT_TRUE(exclusao->FMovimentado());
    const QList<int> antes = linhasDoProduto();

    dialogos.responder(true).responder(true);
    exclusao->PExclui();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste produto?"_s,
                                               u"Existem movimentos para este produto .\rDeseja desativá-lo?"_s));
    EXPECT_EQ(linhasDoProduto(), antes);
    EXPECT_EQ(banco.valor(u"SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000010'"_s).toString(), u"N"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PRODUTO' AND CHAVE = '000010' AND ACAO = 'Desativou'"_s), 1);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PCamposLimpa"_s, u"PExecutaOpcao"_s));

    // "No" to the deactivation changes nothing.
    banco.executar(u"UPDATE PRODUTO SET ATIVO = 'S'"_s);
    dialogos.responder(true).responder(false);
    exclusao->PExclui();
    EXPECT_EQ(banco.valor(u"SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000010'"_s).toString(), u"S"_s);
}

// A deletion removes every row hanging on the code (grades and store
// categories too), keeps the prices of other branches and the benefit codes
// of other states, and leaves one "E" audit row.
TEST_F(ExclusaoCadProd, ExclusaoRemoveOsDadosDoProduto)
{
    satelites();
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S', HABILITAECOMMERCE = 'S'"_s);
    banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    estado.RegistroCarregado = true;

    dialogos.responder(true);
    exclusao->PExclui();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste produto?"_s))
        << dialogos.textos().join(u'|').toStdString();
    // PRECOFILIAL of branch 02 and CODIGOBENEFICIO of MG stay.
    EXPECT_EQ(linhasDoProduto(), (QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // Another product's activity link stays.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000011'"_s), 1);
    EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA FROM PRECOFILIAL"_s).toString(), u"02"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PRODUTO' AND CHAVE = '000010' AND ACAO = 'Exclusão'"_s), 1);
    ASSERT_NE(exclusao->CodigosBeneficio(), nullptr);
    EXPECT_EQ(exclusao->CodigosBeneficio()->Count(), 1);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PCamposLimpa"_s, u"BtCancelarClick"_s));
}

// A failure in the middle of the deletion leaves every row in place, says
// why, and leaves the product on screen in the mode.
TEST_F(ExclusaoCadProd, FalhaNaExclusaoDesfazTudo)
{
    satelites();
    banco.executar(u"CREATE EXCEPTION E_PRODUTO_PRESO 'estoque preso'"_s);
    const QList<int> antes = linhasDoProduto();
    // Early (the complements) and late (the product row itself, after the
    // activity links went).
    for (const char* tabela : {"COMPPROD", "PRODUTO"}) {
        SCOPED_TRACE(tabela);
        dialogos.limpar();
        rotinas.chamadas.clear();
        banco.executar(u"CREATE OR ALTER TRIGGER PRODUTO_PRESO FOR %1 BEFORE DELETE AS BEGIN EXCEPTION "
                       u"E_PRODUTO_PRESO; END"_s.arg(QLatin1String(tabela)));

        dialogos.responder(true);
        exclusao->PExclui();

        ASSERT_EQ(dialogos.mensagens().size(), 2);
        EXPECT_EQ(dialogos.mensagens()[1].tipo, TipoMensagem::Alerta);
        EXPECT_TRUE(dialogos.mensagens()[1].texto.startsWith(u"Ocorreu um erro durante a desativação do produto:\r"_s));
        EXPECT_TRUE(dialogos.mensagens()[1].texto.contains(u"estoque preso"_s));
        EXPECT_EQ(linhasDoProduto(), antes);
        EXPECT_THAT(rotinas.chamadas, IsEmpty());
        banco.executar(u"DROP TRIGGER PRODUTO_PRESO"_s);
    }
}

// A database that cannot answer the technical-sheet check deletes nothing
// and says so.
TEST_F(ExclusaoCadProd, ErroNaVerificacaoDaFichaNaoApaga)
{
    banco.executar(u"DROP TABLE FICHATECNICAI"_s);
    banco.executar(u"DROP TABLE FICHATECNICAC"_s);
    dialogos.responder(true);
    exclusao->PExclui();
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_TRUE(dialogos.mensagens()[1].texto.startsWith(
        u"Houve um erro ao verificar se o produto selecionado está em alguma ficha técnica.\r"_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 1);
    EXPECT_THAT(rotinas.chamadas, IsEmpty());
}

// A save without a grade kind removes all the product's grade rows.
TEST_F(ExclusaoCadProd, ExcluiGradeRemoveAsGradesDoProduto)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000010', '0001')"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000010', '0002')"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', '0001')"_s);
    exclusao->PExcluiGrade();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODGRADE WHERE CODPROD = '000010'"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODGRADE"_s), 1);
}

// With a secondary fiscal database, a deactivation leaves the inactive
// product there and a deletion takes it away there, once the main database
// kept them.
TEST_F(ExclusaoCadProd, BancoSecundarioSegueADesativacaoEAExclusao)
{
    banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nChaveCredenciais=4711\n"_s);
    const QString caminho = banco.pasta().arquivo(u"fiscal.fdb"_s);
    ASSERT_TRUE(QFile::copy(BancoDeTeste::modelo(), caminho));
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
    {
        const auto embaralhado = [](const QString& Texto) { return FCriptografa(Texto, Texto.size()); };
        TIniFile ini(banco.pasta().arquivo(u"Caminho.ini"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"CAMINHO"_s, caminho);
        ini.WriteString(u"DATABASEFISCAL"_s, u"USUARIO"_s, embaralhado(u"SYSDBA"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"SENHA"_s, embaralhado(u"masterkey"_s));
    }
    TBancoFiscalCadProd secundario(*contexto);
    ASSERT_TRUE(secundario.CopiaAtiva());
    TExclusaoCadProd comCopia(*contexto, secundario, rotinas);
    secundario.PCopiaParaRemoto(u"000010"_s);
    const auto remoto = [&](const QString& Sql) { return consultaTeste::valor(consultaTeste::conectar(caminho).get(), Sql); };
    const QString ativoRemoto = u"SELECT LIST(ATIVO) FROM PRODUTO WHERE CODPROD = '000010'"_s;
    ASSERT_EQ(remoto(ativoRemoto).toString(), u"S"_s);

    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                   "CONTRATO, ID_ITEM, IDSEQKIT) VALUES ('01', 'PE', '00000001', '000010', '0000', 1, ' ', ' ', 1, 0)"_s);
    dialogos.responder(true).responder(true);
    comCopia.PExclui();
    EXPECT_EQ(remoto(ativoRemoto).toString(), u"N"_s);

    banco.executar(u"DELETE FROM PEDIDOI"_s);
    dialogos.responder(true);
    comCopia.PExclui();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 0);
    EXPECT_TRUE(remoto(ativoRemoto).isNull());
    EXPECT_EQ(dialogos.textos().size(), 3) << dialogos.textos().join(u'|').toStdString();
}

}  // namespace teste_registers_products_exclusao_cad_prod_test
