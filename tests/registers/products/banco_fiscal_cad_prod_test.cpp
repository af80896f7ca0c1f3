// The goods mirror of a saved product and its copy in the secondary fiscal
// database: the rate text and ST indicator of each kind of product, the
// mirror's layout and digest, and the copy, update and removal on a second
// database whose product table differs from the main one.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "core/sessao/valores_login.h"
#include "core/texto/md5.h"
#include "platform/ini_file.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_prod_falsa.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_banco_fiscal_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BancoFiscalCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nChaveCredenciais=4711\n"_s);
        ValoresLogin().FilialLogada = u"01"_s;
        conexao = TConexao::getInstancia()->GetConexao();
        contexto = std::make_unique<TContextoCadProd>(TContextoCadProd{visao, estado, conexao});
    }
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }
    // The section DATABASEFISCAL naming Caminho (the login scrambled).
    void configurar(const QString& Caminho)
    {
        const auto embaralhado = [](const QString& Texto) { return FCriptografa(Texto, Texto.size()); };
        TIniFile ini(banco.pasta().arquivo(u"Caminho.ini"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"CAMINHO"_s, Caminho);
        ini.WriteString(u"DATABASEFISCAL"_s, u"USUARIO"_s, embaralhado(u"SYSDBA"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"SENHA"_s, embaralhado(u"masterkey"_s));
    }
    // A second database whose PRODUTO lacks one column of the main one and
    // has one of its own.
    QString secundario()
    {
        const QString caminho = banco.pasta().arquivo(u"fiscal.fdb"_s);
        EXPECT_TRUE(QFile::copy(BancoDeTeste::modelo(), caminho));
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        auto cn = consultaTeste::conectar(caminho);
        consultaTeste::executar(cn.get(), u"ALTER TABLE PRODUTO DROP CODCEST"_s);
        consultaTeste::executar(cn.get(), u"ALTER TABLE PRODUTO ADD SOFISCAL VARCHAR(10)"_s);
        return caminho;
    }
    QString digest() const
    {
        return banco.valor(u"SELECT ESPELHOMERCSERV FROM PRODUTODETALHE WHERE CODPROD = '000010'"_s).toString();
    }

    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    TSQLConnection* conexao = nullptr;
    std::unique_ptr<TContextoCadProd> contexto;
};

}  // namespace

// The rate text and the ST indicator of each kind of product.
TEST(AliquotaEIndicadorEspelho, CadaTipoDeProduto)
{
    struct Caso {
        const char* nome;
        QString tipo, substrib;
        double iss, pdv, reg00, base;
        QString isentoOutras;
        QString aliquota, indicador;
    };
    const QList<Caso> casos{
        {"servico com ISS 5", u"S"_s, u"N"_s, 5, 18, 18, 0, {}, u"0500"_s, u"S"_s},
        {"substituicao", u"T"_s, u"S"_s, 0, 18, 18, 100, {}, u"0000"_s, u"F"_s},
        {"PDV zero, regime 00 de 12", u"T"_s, u"N"_s, 0, 0, 12, 0, {}, u"1200"_s, u"T"_s},
        {"PDV de 7 vence o regime 00", u"T"_s, u"N"_s, 0, 7, 12, 0, {}, u"0700"_s, u"T"_s},
        {"isento pelo CST", u"T"_s, u"N"_s, 0, 0, 0, 0, u"0"_s, u"0000"_s, u"I"_s},
        {"outras pelo CST", u"T"_s, u"N"_s, 0, 0, 0, 100, u"1"_s, u"0000"_s, u"N"_s},
        {"sem CST com base", u"T"_s, u"N"_s, 0, 0, 0, 100, {}, u"0000"_s, u"I"_s},
        {"sem CST sem base", u"T"_s, u"N"_s, 0, 0, 0, 0, {}, u"0000"_s, u"N"_s},
        {"tres casas", u"T"_s, u"N"_s, 0, 4.125, 0, 0, {}, u"12,5"_s, u"T"_s},
    };
    for (const Caso& c : casos) {
        const QString aliquota = TBancoFiscalCadProd::FAliquotaMercadoria(c.tipo, c.substrib, c.iss, c.pdv, c.reg00);
        EXPECT_EQ(aliquota, c.aliquota) << c.nome;
        EXPECT_EQ(TBancoFiscalCadProd::FIndicadorSTMercadoria(c.tipo, c.substrib, c.isentoOutras, aliquota, c.base),
                  c.indicador)
            << c.nome;
    }
}

// The stored digest is the MD5 of the layout's Windows-1252 bytes: the
// branch CNPJ without dots, the rate text read as a number, the decimal
// comma. The same product digests the same; a new description changes it; a
// product without a detail row gets none, silently.
TEST_F(BancoFiscalCadProd, EspelhoDaMercadoria)
{
    banco.executar(u"UPDATE FILIAIS SET CGC = '12.345.678/0001-95' WHERE CODEMPRESA = '01'"_s);
    banco.executar(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('C1', '96081000')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, SUBSTRIB, PRECO, ALIQICMSPDV, ALIQICMSREG00, "
                   "BASEICMSREG00, UNIDADESAIDA, IAT, CODCEST, REFERENCIA, CODCLASFIS) VALUES ('000010', 'CANETA', "
                   "'T', 'N', 2.5, 0, 4.125, 0, 'UN ', 'A', '0100100', 'REF1', 'C1')"_s);
    banco.executar(u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000010')"_s);
    TBancoFiscalCadProd fiscal(*contexto);

    fiscal.PGravaEspelhoMercadoria(u"000010"_s);

    const QString sep(44, u'-');
    QString esperado;
    for (const QString& l : {u"Codigo Mercadoria: 000010"_s, u"Referência: REF1"_s, u"Codigo CEST: 0100100"_s,
                             u"Codigo NCM: 96081000"_s, u"Descricao Mercadoria: CANETA"_s, u"ST Mercadoria: T"_s,
                             u"Aliquota: 12,50"_s, u"Valor Unitário: 2,500"_s, u"CNPJ: 12345678/0001-95"_s,
                             u"UN: UN"_s, u"IAT: A"_s, u"IPPT: T"_s})
        esperado += sep + u"\r\n"_s + l + u"\r\n"_s;
    esperado += sep + u"\r\n"_s;
    EXPECT_EQ(esperado.count(u"\r\n"_s), 25);
    EXPECT_EQ(digest(), MD5ParaTexto(MD5DeTexto(esperado)));

    const QString primeiro = digest();
    fiscal.PGravaEspelhoMercadoria(u"000010"_s);
    EXPECT_EQ(digest(), primeiro);
    banco.executar(u"UPDATE PRODUTO SET DESCRICAO = 'CANETA AZUL'"_s);
    fiscal.PGravaEspelhoMercadoria(u"000010"_s);
    EXPECT_NE(digest(), primeiro);

    banco.executar(u"DELETE FROM PRODUTODETALHE"_s);
    fiscal.PGravaEspelhoMercadoria(u"000010"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Without a secondary database, or with one naming this one, nothing is
// copied and "btExportar" stays hidden.
TEST_F(BancoFiscalCadProd, SemBancoSecundarioNaoCopia)
{
    EXPECT_FALSE(TBancoFiscalCadProd(*contexto).CopiaAtiva());
    configurar(banco.caminho());
    TBancoFiscalCadProd fiscal(*contexto);
    EXPECT_FALSE(fiscal.CopiaAtiva());
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CANETA')"_s);
    fiscal.PCopiaParaRemoto(u"000010"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Exporting inserts the product, exporting again updates the same row and
// keeps the column only the secondary table has; the removal refuses while
// the main row exists, then takes it away, and a product never copied goes
// quietly.
TEST_F(BancoFiscalCadProd, CopiaAtualizaEApagaNoSecundario)
{
    const QString caminho = secundario();
    configurar(caminho);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODCEST, ATIVO) VALUES ('000010', 'CANETA', '01', 'S')"_s);
    TBancoFiscalCadProd fiscal(*contexto);
    ASSERT_TRUE(fiscal.CopiaAtiva());
    const auto remoto = [&](const QString& Sql) { return consultaTeste::valor(consultaTeste::conectar(caminho).get(), Sql); };

    visao.DefinirTexto(u"CodProd"_s, u"000010"_s);
    fiscal.btExportarClick();
    EXPECT_EQ(remoto(u"SELECT DESCRICAO || '|' || ATIVO FROM PRODUTO WHERE CODPROD = '000010'"_s).toString(),
              u"CANETA|S"_s);
    consultaTeste::executar(consultaTeste::conectar(caminho).get(), u"UPDATE PRODUTO SET SOFISCAL = 'X'"_s);
    banco.executar(u"UPDATE PRODUTO SET DESCRICAO = 'CANETA AZUL', ATIVO = 'N'"_s);
    fiscal.PCopiaParaRemoto(u"000010"_s);
    EXPECT_EQ(remoto(u"SELECT COUNT(*) || '|' || LIST(DESCRICAO) || '|' || LIST(ATIVO) || '|' || LIST(SOFISCAL) "
                     "FROM PRODUTO WHERE CODPROD = '000010'"_s)
                  .toString(),
              u"1|CANETA AZUL|N|X"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    fiscal.PApagaRemoto(u"000010"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Ocorreu um erro durante a exclusão do produto no banco de dados "
                                               "secundário:\rProduto original não foi apagado."_s));
    EXPECT_EQ(remoto(u"SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = '000010'"_s).toInt(), 1);
    dialogos.limpar();
    banco.executar(u"DELETE FROM PRODUTO"_s);
    fiscal.PApagaRemoto(u"000010"_s);
    fiscal.PApagaRemoto(u"000077"_s);
    EXPECT_EQ(remoto(u"SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = '000010'"_s).toInt(), 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A code that is not stored here is warned and copies nothing.
    fiscal.PCopiaParaRemoto(u"000099"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Ocorreu um erro durante a cópia do produto para o banco de dados "
                                               "secundário:\rCódigo de produto não encontrado."_s));
}

// A secondary table that refuses the row: the user is told why, the
// product stays as saved here and the secondary is left as it was.
TEST_F(BancoFiscalCadProd, FalhaNoSecundarioAvisaEMantemOLocal)
{
    const QString caminho = secundario();
    consultaTeste::executar(consultaTeste::conectar(caminho).get(), u"ALTER TABLE PRODUTO ADD EXIGIDO INTEGER NOT NULL"_s);
    configurar(caminho);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CANETA')"_s);
    TBancoFiscalCadProd fiscal(*contexto);

    fiscal.PCopiaParaRemoto(u"000010"_s);

    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_TRUE(dialogos.mensagens()[0].texto.startsWith(
        u"Ocorreu um erro durante a cópia do produto para o banco de dados secundário:\r"_s));
    EXPECT_GT(dialogos.mensagens()[0].texto.size(), 80);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000010'"_s).toString(), u"CANETA"_s);
    EXPECT_EQ(consultaTeste::valor(consultaTeste::conectar(caminho).get(), u"SELECT COUNT(*) FROM PRODUTO"_s).toInt(),
              0);
}

}  // namespace teste_registers_products_banco_fiscal_cad_prod_test
