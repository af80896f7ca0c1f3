// A customer's delivery places on a real database: the list the screens
// show (the standard address first), its saving in one transaction, the
// postal-code look-ups and the invoice entry's dialog reading through the
// registered controller.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/consulta_cep.h"
#include "invoicing/entrydialogs/invoicedata/define_local_entrega_bo.h"
#include "registers/customers/local_entrega_controller.h"
#include "support/banco_teste.h"
#include "support/consulta_cep_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_local_entrega_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = ILocalEntregaController;

namespace {

// Seeds two customers that differ in one point: 00000001 has no delivery address and the other has
// a full one. Places are left to each test, so the row counts start from zero.
class LocaisEntrega : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)");
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 18)");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SANTA RITA', 'SP')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SANTA RITA', 'MG')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'CAMPINAS', 'SP')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'SEM ENTREGA')");
        // The doubled quote is SQL escaping: the stored code is 000' 02, with a quote and a space
        // inside, which would break a query that pasted the code into its text.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CEPENT, ENDERECOENT, NUMEROENT, COMPLEMENTOENT, "
                       "BAIRROENT, ESTADOENT, CODCIDADEENT) VALUES ('000'' 02', 'COM ENTREGA', '13000000', "
                       "'RUA A', '10', 'FUNDOS', 'CENTRO', 'SP', '00003')");
        c = TLocalEntregaController::get();
    }

    // Stores a place directly, without the controller. The quote is doubled in Cliente but not in
    // Descricao, so a description passed here must not contain one. Descricao is read as UTF-8
    // because of "PADRÃO". The city is fixed at 00001, which is why the loaded places show SANTA
    // RITA.
    void local(const char* Cliente, const char* Descricao, const char* Cep)
    {
        banco.executar(u"INSERT INTO LOCAL_ENTREGA (ID, CODCLIENTE, DESCRICAO, CEP, ESTADO, CODCIDADE) "
                       "VALUES (0, '%1', '%2', '%3', 'SP', '00001')"_s.arg(QString::fromLatin1(Cliente).replace(u"'"_s, u"''"_s),
                                                                          QString::fromUtf8(Descricao),
                                                                          QLatin1String(Cep)));
    }

    // Builds a place in memory and leaves Id, Gravado and Cancelado at their defaults, which is
    // how GravarLocais receives a place that still has to be inserted. The empty braces are the
    // address complement.
    static C::TLocalEntrega novo(const QString& Cliente, const QString& Descricao)
    {
        C::TLocalEntrega l;
        l.CodCliente = Cliente;
        l.Descricao = Descricao;
        l.Endereco = {u"13000001"_s, u"RUA B"_s, u"5"_s, {}, u"VILA"_s, u"SP"_s, u"00003"_s};
        return l;
    }

    // Reloads from the database, so a comparison with it checks what was stored and in which
    // order, not the list the test holds.
    QStringList descricoes(const QString& Cliente)
    {
        QStringList r;
        for (const C::TLocalEntrega& l : c->CarregarLocais(Cliente))
            r << l.Descricao;
        return r;
    }

    qlonglong linhas() const { return banco.valor("SELECT COUNT(*) FROM LOCAL_ENTREGA").toLongLong(); }

    TLocalEntregaController* c = nullptr;
};

TEST_F(LocaisEntrega, AListaComecaPeloEnderecoPadraoEOmiteUmLocalGravadoComoPadrao)
{
    // Without places and with an empty standard address: one empty row.
    QList<C::TLocalEntrega> locais;
    // The code goes in with blanks around it and comes back trimmed in CodCliente.
    EXPECT_TRUE(c->CarregarLocais(u" 00000001 "_s, locais));
    ASSERT_EQ(locais.size(), 1);
    EXPECT_EQ(locais[0].Id, 0);
    EXPECT_EQ(locais[0].Descricao, u"PADRÃO"_s);
    EXPECT_EQ(locais[0].CodCliente, u"00000001"_s);
    EXPECT_EQ(locais[0].Endereco, C::TEndereco{});
    EXPECT_EQ(locais[0].Gravado, 0);

    // Stored places follow in ID order with their city; a stored "PADRÃO"
    // never shows. The code is bound, quote and all.
    local("000' 02", "OBRA", "13000002");
    // Stored between the other two, so that a wrong skip would show up in the order as well as in
    // the size: three stored rows less this one, plus the standard address, make three.
    local("000' 02", "PADRÃO", "13000003");
    local("000' 02", "DEPOSITO", "13000004");
    locais.clear();
    EXPECT_TRUE(c->CarregarLocais(u"000' 02"_s, locais));
    ASSERT_EQ(locais.size(), 3);
    EXPECT_EQ(locais[0].Endereco, (C::TEndereco{u"13000000"_s, u"RUA A"_s, u"10"_s, u"FUNDOS"_s, u"CENTRO"_s,
                                                u"SP"_s, u"00003"_s}));
    EXPECT_EQ(locais[0].Cidade, u"CAMPINAS"_s);
    EXPECT_EQ(locais[1].Descricao, u"OBRA"_s);
    EXPECT_EQ(locais[1].Cidade, u"SANTA RITA"_s);
    EXPECT_EQ(locais[1].Gravado, 1);
    EXPECT_EQ(locais[2].Descricao, u"DEPOSITO"_s);
    // Both rows went in with ID 0, so different, rising numbers show that the database numbered
    // them on insertion.
    EXPECT_LT(locais[1].Id, locais[2].Id);
    EXPECT_EQ(c->RetornarEnderecoPadrao(u"000' 02"_s), locais[0].Endereco);
}

TEST_F(LocaisEntrega, UmCodigoEmBrancoOuDeNenhumClienteNaoDaLista)
{
    const C::TLocalEntrega antes = novo(u"X"_s, u"ANTES"_s);
    // The list starts with one row to tell the two refusals apart: a blank code returns false and
    // leaves the row there, while an unknown customer returns false and empties the list.
    QList<C::TLocalEntrega> locais{antes};
    EXPECT_FALSE(c->CarregarLocais(u"  "_s, locais));
    ASSERT_EQ(locais.size(), 1);  // untouched
    EXPECT_FALSE(c->CarregarLocais(u"99999999"_s, locais));
    EXPECT_THAT(locais, IsEmpty());
    EXPECT_EQ(c->RetornarEnderecoPadrao(u"99999999"_s), std::nullopt);
    EXPECT_EQ(c->RetornarEnderecoPadrao(u""_s), std::nullopt);
}

TEST_F(LocaisEntrega, GravarInsereOsNovosComNumerosDoGeradorEPulaOPadraoEOsCancelados)
{
    QList<C::TLocalEntrega> locais = c->CarregarLocais(u"00000001"_s);
    // Only the standard row: nothing is written, the answer is false.
    EXPECT_FALSE(c->GravarLocais(locais, {}));
    EXPECT_EQ(linhas(), 0);

    C::TLocalEntrega cancelado = novo(u"00000001"_s, u"DESISTIDO"_s);
    // A place added and given up before saving. It sits between two good ones to show that
    // skipping it does not stop the loop: of four rows in the list, two are written.
    cancelado.Cancelado = 1;
    locais << novo(u"00000001"_s, u"OBRA"_s) << cancelado << novo(u"00000001"_s, u"FILIAL"_s);
    EXPECT_TRUE(c->GravarLocais(locais, {}));
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(DISTINCT ID) FROM LOCAL_ENTREGA WHERE ID > 0").toInt(), 2);
    EXPECT_THAT(descricoes(u"00000001"_s), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"FILIAL"_s));

    // A stored place saved again is updated in place.
    locais = c->CarregarLocais(u"00000001"_s);
    // Index 0 is the standard address, so the first stored place is at 1. The list was reloaded so
    // that this row carries the ID the database gave it; the row count staying at 2 shows an
    // update and not a second insertion.
    locais[1].Descricao = u"OBRA NOVA"_s;
    EXPECT_TRUE(c->GravarLocais(locais, {}));
    EXPECT_EQ(linhas(), 2);
    EXPECT_THAT(descricoes(u"00000001"_s), ElementsAre(u"PADRÃO"_s, u"OBRA NOVA"_s, u"FILIAL"_s));
}

TEST_F(LocaisEntrega, ExcluidosSaemENumeroQueJaNaoExisteNaoEFalha)
{
    local("00000001", "OBRA", "13000002");
    local("00000001", "FILIAL", "13000003");
    QList<C::TLocalEntrega> locais = c->CarregarLocais(u"00000001"_s);
    ASSERT_EQ(locais.size(), 3);
    const QString idObra = QString::number(locais[1].Id);
    // A removed place is both marked as cancelled, so that saving skips it, and named by its ID in
    // the second argument, which deletes its row. The extra number 987654 matches no row and must
    // not make the save fail.
    locais[1].Cancelado = 1;
    EXPECT_TRUE(c->GravarLocais(locais, {idObra, u"987654"_s}));
    EXPECT_THAT(descricoes(u"00000001"_s), ElementsAre(u"PADRÃO"_s, u"FILIAL"_s));
}

TEST_F(LocaisEntrega, UmaFalhaDesfazTudoEDizOQueFalhou)
{
    local("00000001", "OBRA", "13000002");
    QList<C::TLocalEntrega> locais = c->CarregarLocais(u"00000001"_s);
    const QString idObra = QString::number(locais[1].Id);
    // The deletion of OBRA and the insertion of BOA are valid by themselves; the 19-character
    // customer code makes the last place fail. The rollback is therefore seen in both directions:
    // OBRA is back and BOA is absent.
    locais << novo(u"00000001"_s, u"BOA"_s) << novo(u"CODIGO LONGO DEMAIS"_s, u"RUIM"_s);
    try {
        c->GravarLocais(locais, {idObra});
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        // The text is compared by its start, because what follows the \r depends on the error that
        // caused the failure.
        EXPECT_THAT(MensagemDe(e).toStdString(), StartsWith("Houve um erro ao gravar os locais de entrega.\r"));
    }
    // Checked before the list is read again, since a transaction left open on the shared
    // connection would let the read see unsaved changes.
    EXPECT_FALSE(TConexao::getInstancia()->GetConexao()->InTransaction());
    EXPECT_THAT(descricoes(u"00000001"_s), ElementsAre(u"PADRÃO"_s, u"OBRA"_s));
}

TEST_F(LocaisEntrega, CepDoRegistroDaACidadeDoProprioEstadoEOBrancoNaoPerguntaNada)
{
    banco.executar("INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) "
                   "VALUES ('37000000', 'R', 'DAS FLORES', 'CENTRO', 'SANTA RITA', 'MG')");
    ConsultaCepFalsa web;
    // Declared after web, so it is destroyed first and the registry does not point at a fake that
    // is already gone.
    Registro<IConsultaCEP>::Substituicao substituicao{&web};

    EXPECT_TRUE(c->CepCadastrado(u"37000000"_s));
    EXPECT_FALSE(c->CepCadastrado(u"37000001"_s));
    const auto cep = c->RetornarCep(u"37000000"_s);
    ASSERT_TRUE(cep);
    // SANTA RITA is in both states; the postal code's UF, MG, leads to 00002, where a search by
    // name alone could have given 00001.
    EXPECT_EQ(cep->CodCidade, u"00002"_s);
    EXPECT_EQ(cep->Estado, u"MG"_s);
    EXPECT_EQ(cep->TipoLogradouro, u"R"_s);
    EXPECT_EQ(cep->Rua, u"DAS FLORES"_s);
    EXPECT_EQ(c->RetornarCep(u"37000001"_s), std::nullopt);

    EXPECT_FALSE(c->CepCadastrado(u"  "_s));
    EXPECT_EQ(c->RetornarCep(u""_s), std::nullopt);
    EXPECT_EQ(c->ConsultarCepWeb(u" "_s), std::nullopt);
    // An empty record of requests shows that the blank code was answered before the web service
    // was reached.
    EXPECT_THAT(web.pedidos, IsEmpty());

    try {
        // The fake has no answer set yet, so this is the not-found path: the controller puts its
        // own advice first and adds the service's reason after a blank line.
        c->ConsultarCepWeb(u"01001000"_s);
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(),
                    StartsWith("O CEP não está cadastrado no Sistema e não foi\rencontrado na Web! Favor "
                               "realizar o cadastro do\rCEP em Cadastro -> Clientes -> CEP.\r\r"
                               "CEP não encontrado no serviço\r"));
    }
    web.resposta = TJSONConsultaCEP{u"01001000"_s, u"SP"_s, u"São Paulo"_s, u"Sé"_s, u"Praça da Sé"_s};
    const auto achado = c->ConsultarCepWeb(u"01001000"_s);
    ASSERT_TRUE(achado);
    // São Paulo is not among the seeded cities, so the web answer is handed over with the
    // service's own names and does not depend on the CIDADES table.
    EXPECT_EQ(achado->Logradouro, u"Praça da Sé"_s);
    EXPECT_EQ(achado->Cidade, u"São Paulo"_s);
}

TEST_F(LocaisEntrega, ODialogoDoLancamentoListaPeloControladorRegistrado)
{
    local("000' 02", "OBRA", "13000002");
    // Empties the registry first, so that the controller the dialog finds is the one that
    // Registrar puts there.
    Registro<ILocalEntregaController>::Substituicao nenhum{nullptr};
    TLocalEntregaController::Registrar();
    TDefineLocalEntregaBO bo(TConexao::getInstancia()->GetConexao(), u"000' 02"_s);
    bo.CarregaLocais();
    ASSERT_EQ(bo.Locais().size(), 2);
    EXPECT_EQ(bo.Locais()[0].Descricao, u"PADRÃO"_s);
    EXPECT_EQ(bo.Locais()[1].Descricao, u"OBRA"_s);
    // Of the three seeded cities just 00002 belongs to MG.
    EXPECT_THAT(bo.CidadesDoEstado(u"MG"_s).size(), 1);
    EXPECT_TRUE(bo.EstadoCadastrado(u"MG"_s));
}

}  // namespace

}  // namespace teste_registers_customers_local_entrega_test
