// A product's values of its group's store characteristics on a real
// database: the lists by product and by group, the value codes, the checks
// of a value, and the save that updates, numbers, inserts and deletes.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "registers/ecommerce/caracte_grupo_ecom.h"
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace teste_registers_ecommerce_dados_ecom_caracte_grupo_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Product 000001 of group 010, whose characteristics are MATERIAL (M1,
// mandatory), COR (C1) and an inactive one (X1); product 000002 has no
// group characteristics. M1 allows ALGODAO and LINHO.
class CaracteGrupo : public TesteComBanco {
protected:
    void SetUp() override
    {
        dm.SetConexao(TConexao::getInstancia()->GetConexao());
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000001', 'CAMISA', '010', 'S')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000002', 'CANETA', '020', 'S')"_s);
        caracteristica("M1", "010", "MATERIAL", "S", "S");
        caracteristica("C1", "010", "COR", "N", "S");
        caracteristica("X1", "010", "ANTIGA", "N", "N");
        banco.executar(u"INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) VALUES ('1', 'M1', 'LINHO')"_s);
        banco.executar(u"INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) VALUES ('2', 'M1', 'ALGODAO')"_s);
    }
    void caracteristica(const char* Cod, const char* Grupo, const char* Nome, const char* Obrigatorio,
                        const char* Ativo)
    {
        banco.executar(u"INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, DESCCARACTE, "
                       "OBRIGATORIO, ATIVO) VALUES ('%1', '%2', '%3', 'DESC %3', '%4', '%5')"_s.arg(
                           QString::fromUtf8(Cod).replace(u"'"_s, u"''"_s), QLatin1String(Grupo),
                           QLatin1String(Nome), QLatin1String(Obrigatorio), QLatin1String(Ativo)));
    }
    void dado(const QString& Cod, const char* Prod, const char* Seq, const char* Valor, const char* Ativo = "S")
    {
        banco.executar(u"INSERT INTO ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD, CODDADOCARACTEGRUPO, "
                       "DESCRICAO, ATIVO) VALUES ('%1', '%2', '%3', '%4', '%5')"_s.arg(
                           QString(Cod).replace(u"'"_s, u"''"_s), QLatin1String(Prod), QLatin1String(Seq),
                           QLatin1String(Valor), QLatin1String(Ativo)));
    }
    // The product's stored values as "characteristic/code/value/active",
    // in key order.
    QStringList gravados(const char* Prod = "000001") const
    {
        QStringList linhas;
        auto cn = banco.novaConexao();
        const QList<QVariant> lidas = db::ValoresColuna(
            cn.get(), u"SELECT CODCARACTEGRUPO || '/' || CODDADOCARACTEGRUPO || '/' || COALESCE(DESCRICAO, '') || '/' "
                      "|| ATIVO FROM ECOM_DADOSCARACTGRUPO WHERE CODPROD = :P ORDER BY 1"_s,
            {{u"P"_s, QLatin1String(Prod)}});
        for (const QVariant& v : lidas)
            linhas << v.toString();
        return linhas;
    }
    // The entries as "characteristic:value:active:stored".
    static QStringList itens(const TListaEComDadoCaracteGrupo& Lista)
    {
        QStringList r;
        for (int i = 0; i < Lista.Quantidade(); ++i) {
            const TEComDadoCaracteGrupo& d = Lista.Item(i);
            r << u"%1:%2:%3:%4"_s.arg(d.CodCaracteGrupo, d.Descricao, d.Ativo ? u"S"_s : u"N"_s,
                                      d.TemDados ? u"S"_s : u"N"_s);
        }
        return r;
    }
    static std::unique_ptr<TEComDadoCaracteGrupo> entrada(const QString& Cod, const QString& Seq,
                                                          const QString& Valor, bool Ativo, bool Obrigatorio = false)
    {
        auto d = std::make_unique<TEComDadoCaracteGrupo>();
        d->CodCaracteGrupo = Cod;
        d->Caracteristica.CodCaracteGrupo = Cod;
        d->Caracteristica.Obrigatorio = Obrigatorio;
        d->CodProd = u"000001"_s;
        d->CodDadoCaracteGrupo = Seq;
        d->TemDados = !Seq.isEmpty();
        d->Descricao = Valor;
        d->Ativo = Ativo;
        return d;
    }
    static QString falha(const std::function<void()>& Acao)
    {
        try {
            Acao();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }

    TDmEComCaracteGrupo dm;
};

}  // namespace

// By product: active characteristics only, mandatory first; a mandatory one
// without a value comes blank and active, a plain one only when asked for;
// a stored value comes with its own flag. By group: every characteristic,
// inactive ones included. A group without characteristics gives nothing.
TEST_F(CaracteGrupo, ListasPorProdutoEPorGrupo)
{
    dado(u"C1"_s, "000001", "00000001", "AZUL", "N");
    TListaEComDadoCaracteGrupo lista;

    dm.ListaDadosDoProduto(u"000001"_s, lista, false);
    EXPECT_THAT(itens(lista), ElementsAre("M1::S:N", "C1:AZUL:N:S"));
    EXPECT_EQ(lista.Chave(0), u"M1.000001"_s);
    EXPECT_EQ(lista.Item(0).Caracteristica.NomeCaracte, u"MATERIAL"_s);
    EXPECT_TRUE(lista.Item(0).Caracteristica.Obrigatorio);

    dado(u"C1"_s, "000001", "00000002", "VERDE");
    dm.ListaDadosDoProduto(u"000001"_s, lista, true);
    EXPECT_THAT(itens(lista), ElementsAre("M1::S:N", "C1:AZUL:N:S", "C1:VERDE:S:S"));

    dm.ListaDadosDoGrupo(u"010"_s, u"000002"_s, true, lista);
    EXPECT_EQ(lista.Quantidade(), 3);
    dm.ListaDadosDoGrupo(u"010"_s, u"000002"_s, false, lista);
    EXPECT_THAT(itens(lista), ElementsAre("M1::S:N"));

    dm.ListaDadosDoProduto(u"000002"_s, lista, true);
    EXPECT_EQ(lista.Quantidade(), 0);
}

// Codes are eight digits per characteristic and product, counted on from
// the greatest stored.
TEST_F(CaracteGrupo, CodigosDosValores)
{
    struct Caso {
        const char* gravado;
        const char* esperado;
    };
    for (const Caso& c : {Caso{nullptr, "00000001"}, Caso{"00000001", "00000002"}, Caso{"00000009", "00000010"},
                          Caso{"00000099", "00000100"}}) {
        banco.executar(u"DELETE FROM ECOM_DADOSCARACTGRUPO"_s);
        if (c.gravado)
            dado(u"C1"_s, "000001", c.gravado, "AZUL");
        dado(u"C1"_s, "000002", "00000500", "OUTRO PRODUTO");
        dado(u"M1"_s, "000001", "00000700", "OUTRA");
        EXPECT_EQ(dm.GeraCodigoDado(u"C1"_s, u"000001"_s), QLatin1String(c.esperado)) << (c.gravado ? c.gravado : "");
    }
}

// A value's checks: the allowed values in order, a stored value found as
// stored, and a missing characteristic refused inside its own message.
TEST_F(CaracteGrupo, ValoresEVerificacoes)
{
    QStringList valores{u"ANTES"_s};
    dm.ListaValores(u"M1"_s, valores);
    EXPECT_THAT(valores, ElementsAre("ALGODAO", "LINHO"));
    EXPECT_TRUE(dm.ValorValido(u"M1"_s, u"LINHO"_s));
    EXPECT_FALSE(dm.ValorValido(u"M1"_s, u"linho"_s));
    EXPECT_FALSE(dm.ValorValido(u"C1"_s, u"LINHO"_s));

    dado(u"C1"_s, "000001", "00000003", "AZUL", "N");
    EXPECT_TRUE(dm.ExisteDado(u"C1"_s, u"000001"_s, u"AZUL"_s));
    EXPECT_FALSE(dm.ExisteDado(u"C1"_s, u"000001"_s, u"azul"_s));
    EXPECT_FALSE(dm.ExisteDado(u"C1"_s, u"000002"_s, u"AZUL"_s));

    TEComDadoCaracteGrupo item;
    item.Ativo = item.TemDados = true;
    item.CodDadoCaracteGrupo = u"X"_s;
    dm.ConsultaDado(u"C1"_s, u"000001"_s, item, u"ROSA"_s);
    EXPECT_EQ(item.Descricao, u"ROSA"_s);
    EXPECT_TRUE(item.CodDadoCaracteGrupo.isEmpty());
    EXPECT_FALSE(item.Ativo || item.TemDados);
    dm.ConsultaDado(u"C1"_s, u"000001"_s, item, u"AZUL"_s);
    EXPECT_EQ(item.CodDadoCaracteGrupo, u"00000003"_s);
    EXPECT_TRUE(item.TemDados);
    EXPECT_EQ(item.Caracteristica.NomeCaracte, u"COR"_s);

    TEComCaracteGrupo c;
    dm.CarregaCaracteristica(u"C1"_s, c);
    EXPECT_EQ(c.DescCaracte, u"DESC COR"_s);
    EXPECT_EQ(falha([&] { dm.CarregaCaracteristica(u"ZZ"_s, c); }),
              u"Erro ao realizar o carregamento da característica de grupo:\r"
              "A característica com o código \"ZZ\" não foi encontrada."_s);
}

// The save: a stored value updated in place, a new one numbered after the
// greatest, a stored one blanked and unmarked deleted, a stored one the list
// no longer holds deleted by the last statement; a mandatory blank one kept.
// Kept keys go in bound, so a code with a quote neither breaks the
// statement nor loses its row.
TEST_F(CaracteGrupo, GravaDadosDoProduto)
{
    caracteristica("Q'1", "010", "ESTAMPA", "N", "S");
    dado(u"C1"_s, "000001", "00000001", "AZUL");
    dado(u"C1"_s, "000001", "00000002", "VERDE");
    dado(u"C1"_s, "000001", "00000003", "ROSA");
    dado(u"Q'1"_s, "000001", "00000001", "LISTRAS");
    dado(u"C1"_s, "000002", "00000001", "DO OUTRO");

    TListaEComDadoCaracteGrupo lista;
    lista.Adiciona(entrada(u"C1"_s, u"00000001"_s, u" AZUL CLARO "_s, false));
    lista.Adiciona(entrada(u"C1"_s, u"00000002"_s, u" "_s, false));
    lista.Adiciona(entrada(u"C1"_s, {}, u"PRETO"_s, true));
    lista.Adiciona(entrada(u"Q'1"_s, u"00000001"_s, u"LISTRAS"_s, true));
    lista.Adiciona(entrada(u"M1"_s, {}, {}, true, true));
    lista.Adiciona(entrada({}, {}, {}, false));
    dm.GravaDados(u"000001"_s, lista);

    EXPECT_THAT(gravados(), ElementsAre("C1/00000001/AZUL CLARO/N", "C1/00000004/PRETO/S", "M1/00000001//S",
                                        "Q'1/00000001/LISTRAS/S"));
    EXPECT_THAT(gravados("000002"), ElementsAre("C1/00000001/DO OUTRO/S"));
}

// A value typed again as it is stored takes the stored row (no second row)
// and the mark the user left on it.
TEST_F(CaracteGrupo, ValorJaGravadoTomaALinhaGravada)
{
    dado(u"C1"_s, "000001", "00000005", "AZUL", "S");
    TListaEComDadoCaracteGrupo lista;
    lista.Adiciona(entrada(u"C1"_s, {}, u"AZUL"_s, false));
    dm.GravaDados(u"000001"_s, lista);
    EXPECT_THAT(gravados(), ElementsAre("C1/00000005/AZUL/N"));

    dm.ExcluiDadosDoProduto(u"000001"_s);
    EXPECT_TRUE(gravados().isEmpty());
}

}  // namespace teste_registers_ecommerce_dados_ecom_caracte_grupo_test
