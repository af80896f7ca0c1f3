// The store data the product register holds for the product on screen:
// loaded with the sale price the installation chooses, and written with the
// confirmation as an insert or an update.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "core/funcoes/registro.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "registers/products/dados_adic_ecom_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_prod_falsa.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace teste_registers_products_dados_adic_ecom_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class RotinasDadosAdicEcomFalsas : public IRotinasDadosAdicEcomCadProd {
public:
    int TipoGrade() const override { return tipo; }
    QByteArray Foto() const override { return foto; }
    int tipo = 0;
    QByteArray foto;
};

class DadosAdicEcomCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        contexto = std::make_unique<TContextoCadProd>(
            TContextoCadProd{visao, estado, TConexao::getInstancia()->GetConexao()});
        dados = std::make_unique<TDadosAdicEcomCadProd>(*contexto, rotinas);
    }
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }
    RotinasDadosAdicEcomFalsas rotinas;
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    std::unique_ptr<TContextoCadProd> contexto;
    std::unique_ptr<TDadosAdicEcomCadProd> dados;
};

}  // namespace

TEST_F(DadosAdicEcomCadProd, CarregaComOPrecoEscolhido)
{
    dados->PCarregaDadosAdicEcom(u"000010"_s, 2, 9.9);
    EXPECT_EQ(dados->DadosAdicEcom(), nullptr);

    banco.executar(u"INSERT INTO DADOSADICECOM (CODPROD, NOMEPROD, PRECO) VALUES ('000010', 'CANETA', 5)"_s);
    dados->PCarregaDadosAdicEcom(u"000010"_s, 2, 9.9);
    ASSERT_NE(dados->DadosAdicEcom(), nullptr);
    EXPECT_EQ(dados->DadosAdicEcom()->GetPreco(), 9.9);
    dados->PCarregaDadosAdicEcom(u"000010"_s, 0, 9.9);
    EXPECT_EQ(dados->DadosAdicEcom()->GetPreco(), 5);
}

// An inclusion inserts the record under the new code; an alteration updates
// the stored row, or inserts one for a product that had none; without a
// record nothing is written.
TEST_F(DadosAdicEcomCadProd, GravaInsereOuAtualiza)
{
    dados->PGravaDadosAdicEcom(u"000010"_s, true);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM DADOSADICECOM"_s).toInt(), 0);

    auto novo = std::make_unique<TDadosadicecom>();
    novo->SetNomeprod(u"CANETA"_s);
    novo->Imagens = {u"a.png"_s};
    dados->DefinirDadosAdicEcom(std::move(novo));
    dados->PGravaDadosAdicEcom(u"000010"_s, true);
    dados->DadosAdicEcom()->SetNomeprod(u"CANETA AZUL"_s);
    dados->PGravaDadosAdicEcom(u"000010"_s, false);
    dados->PGravaDadosAdicEcom(u"000011"_s, false);

    EXPECT_EQ(banco.valor(u"SELECT LIST(CODPROD || ':' || NOMEPROD) FROM (SELECT CODPROD, NOMEPROD FROM "
                          "DADOSADICECOM ORDER BY CODPROD)"_s)
                  .toString(),
              u"000010:CANETA AZUL,000011:CANETA AZUL"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM IMGPRODECOMMERCE"_s).toInt(), 2);
}

// OK of an alteration integrated with the store: the grade kinds each kind
// of integration refuses without their attributes, told with the focus on
// the additional-data button; nothing is asked without the integration box
// or a record.
TEST_F(DadosAdicEcomCadProd, ValidaAtributosDeGradeDaLoja)
{
    struct Caso {
        const char* nome;
        int integracao, grade;
        QString atributo1, atributo2;
        QString mensagem;  // empty: passes
    };
    const QString especial = u"Não é possível integrar produto com grade especial para loja virtual."_s;
    const QString comum = u"Informe o atributo de grade na tela de dados adicionais do e-commerce."_s;
    const QString composta = u"Informe o atributo de grade nível 1 e nível 2 na tela de dados adicionais do e-commerce."_s;
    const QList<Caso> casos{
        {"especial sem pasta de imagens", 2, 2, u"A"_s, u"B"_s, especial},
        {"comum sem pasta de imagens", 2, 1, {}, {}, {}},
        {"comum sem atributo", 1, 1, {}, u"B"_s, comum},
        {"comum com atributo", 1, 1, u"A"_s, {}, {}},
        {"composta sem nenhum nivel", 1, 3, {}, {}, composta},
        {"composta com o nivel 2", 1, 3, {}, u"B"_s, {}},
        {"especial noutra integracao", 1, 2, {}, {}, {}},
    };
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, TIPOINTEGRACAO) VALUES ('01', 1)"_s);
    estado.Opcao = u"A"_s;
    visao.DefinirTexto(u"chkIntegraProdEcom"_s, u"S"_s);
    dados->DefinirDadosAdicEcom(std::make_unique<TDadosadicecom>());
    for (const Caso& c : casos) {
        banco.executar(u"UPDATE PARAECOM SET TIPOINTEGRACAO = %1"_s.arg(c.integracao));
        TParametrosBO::destruirInstancia();
        DialogosRoteirizados dialogos;
        rotinas.tipo = c.grade;
        dados->DadosAdicEcom()->SetCodatributo1(c.atributo1);
        dados->DadosAdicEcom()->SetCodatributo2(c.atributo2);
        visao.Focar(u"CodProd"_s);
        EXPECT_EQ(dados->FValidaDadosECommerce(), c.mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.nome;
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(visao.Focado(), u"btnAdicEcom"_s) << c.nome;
    }
    rotinas.tipo = 2;
    visao.DefinirTexto(u"chkIntegraProdEcom"_s, u"N"_s);
    EXPECT_TRUE(dados->FValidaDadosECommerce());
    visao.DefinirTexto(u"chkIntegraProdEcom"_s, u"S"_s);
    estado.Opcao = u"I"_s;
    EXPECT_TRUE(dados->FValidaDadosECommerce());
    TParametrosBO::destruirInstancia();
}

namespace {

// The store screens as the register reaches them: what the additional-data
// form was opened with, and a record it creates when there was none.
class TelasLojaGravadas : public IEcommerceProduto {
public:
    bool EditarDadosAdicionais(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                               std::unique_ptr<TDadosadicecom>& Novo) override
    {
        aberturas << Abertura;
        recebidos << Dados;
        if (!Dados) {
            Novo = std::make_unique<TDadosadicecom>();
            Novo->SetNomeprod(u"CRIADO"_s);
        }
        return true;
    }
    void AbrirDadosProdutoEcommerce(const QString&) override {}
    void AbrirVisaoEcommerce(const QString&) override {}
    QList<TAberturaDadosAdicEcom> aberturas;
    QList<TDadosadicecom*> recebidos;
};

}  // namespace

// "Dados adicionais e-commerce" opens the form with what the register
// shows: the price its parameter names (given to the record too), the mode,
// the grade kind and, for the integration kind 2 without a record, the two
// other descriptions; a record the form creates is held. A special grade is
// refused for the integration kind 2.
TEST_F(DadosAdicEcomCadProd, BotaoDadosAdicionaisAbreOFormularioPeloSlot)
{
    TelasLojaGravadas telas;
    Registro<IEcommerceProduto>::Substituicao slot{&telas};
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, TIPOINTEGRACAO) VALUES ('01', 2)"_s);
    banco.executar(u"UPDATE PARACAD SET PRECOECOMMERCE = 3"_s);
    TParametrosBO::destruirInstancia();
    visao.DefinirTexto(u"CodProd"_s, u"000010"_s);
    visao.DefinirTexto(u"Descricao"_s, u"CANETA"_s);
    visao.DefinirTexto(u"Descricao2"_s, u"<b>Azul</b>"_s);
    visao.DefinirTexto(u"Descricao3"_s, u"Tinta gel"_s);
    visao.DefinirTexto(u"Preco"_s, u"1,50"_s);
    visao.DefinirTexto(u"Preco3"_s, u"2,75"_s);
    visao.DefinirStatus(0, u"Alteração"_s);
    rotinas.tipo = 3;

    dados->btnAdicEcomClick();
    ASSERT_EQ(telas.aberturas.size(), 1);
    const TAberturaDadosAdicEcom& a = telas.aberturas.first();
    EXPECT_EQ(a.CodProd, u"000010"_s);
    EXPECT_EQ(a.Descricao, u"CANETA"_s);
    EXPECT_DOUBLE_EQ(a.Preco, 2.75);
    EXPECT_EQ(a.Status, u"Alteração"_s);
    EXPECT_EQ(a.TipoGrade, 3);
    EXPECT_EQ(a.Descricao2, u"<b>Azul</b>"_s);
    EXPECT_EQ(a.Descricao3, u"Tinta gel"_s);
    EXPECT_EQ(telas.recebidos.first(), nullptr);
    ASSERT_NE(dados->DadosAdicEcom(), nullptr);
    EXPECT_EQ(dados->DadosAdicEcom()->GetNomeprod(), u"CRIADO"_s);

    // With the record held: it is lent, takes the price, and the other
    // descriptions stay out.
    dados->btnAdicEcomClick();
    ASSERT_EQ(telas.aberturas.size(), 2);
    EXPECT_EQ(telas.recebidos.last(), dados->DadosAdicEcom());
    EXPECT_DOUBLE_EQ(dados->DadosAdicEcom()->GetPreco(), 2.75);
    EXPECT_TRUE(telas.aberturas.last().Descricao2.isEmpty());

    DialogosRoteirizados dialogos;
    rotinas.tipo = 2;
    dados->btnAdicEcomClick();
    EXPECT_EQ(telas.aberturas.size(), 2);
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Não é possível integrar produto com grade especial para loja virtual."_s});
}

// For the integration kind 2 without a record, the register's picture
// reaches the form as a file named by the product's code: a JPEG as it is,
// any other picture as PNG; no picture, or bytes no picture reader takes,
// hand no file.
TEST_F(DadosAdicEcomCadProd, FotoDoCadastroChegaAoFormularioComoArquivo)
{
    TelasLojaGravadas telas;
    Registro<IEcommerceProduto>::Substituicao slot{&telas};
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, TIPOINTEGRACAO) VALUES ('01', 2)"_s);
    TParametrosBO::destruirInstancia();
    visao.DefinirTexto(u"CodProd"_s, u"000010"_s);
    rotinas.tipo = 1;
    auto bytes = [](const char* Formato) {
        QImage imagem(4, 3, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, Formato);
        return b;
    };
    const QString pasta = TDadosAdicEcomCadProd::PastaFotosLoja();
    const struct {
        const char* nome;
        QByteArray foto;
        QString arquivo;
    } casos[] = {
        {"jpeg", bytes("JPEG"), pasta + u"000010.jpg"_s},
        {"bmp convertido", bytes("BMP"), pasta + u"000010.png"_s},
        {"sem foto", {}, {}},
        {"bytes ilegiveis", QByteArray("nada"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        rotinas.foto = c.foto;
        dados->PLiberaDadosAdicEcom();
        dados->btnAdicEcomClick();
        ASSERT_FALSE(telas.aberturas.isEmpty());
        const QString arquivo = telas.aberturas.last().ArquivoFoto;
        EXPECT_EQ(arquivo, c.arquivo);
        if (c.arquivo.endsWith(u".jpg"_s)) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.foto);
        } else if (!c.arquivo.isEmpty()) {
            EXPECT_EQ(QImage(arquivo, "PNG").size(), QSize(4, 3));
        }
    }
}

}  // namespace teste_registers_products_dados_adic_ecom_cad_prod_test
