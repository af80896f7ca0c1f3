#include "sales/dialogs/col_grupo.h"

#include "core/db/sql_direto.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_dialogs_col_grupo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Groups 01 (subgroups 001, 002, 003), 02 (001) and O'K (none); a
// product in each place.
class ColGrupo : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (const char* g : {"('01', 'BEBIDAS')", "('02', 'LIMPEZA')", "('O''K', 'APÓSTROFO')"})
            banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES "_s + QString::fromUtf8(g));
        for (const char* s : {"('01', '003', 'SUCOS')", "('01', '001', 'ÁGUAS')", "('01', '002', 'REFRIGERANTES')",
                              "('02', '001', 'SABÕES')"})
            banco.executar(u"INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES "_s + QString::fromUtf8(s));
        for (const char* p : {"('000001', '01', '001')", "('000002', '01', '002')", "('000003', '01', '003')",
                              "('000004', '02', '001')", "('000005', 'O''K', NULL)", "('000006', '03', NULL)"})
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES "_s + QString::fromUtf8(p));
        grupos.CarregarTodos(cn.get());
    }
    // The products the condition selects, by code.
    QStringList produtos(const TCondicaoSQL& Filtro)
    {
        QStringList codigos;
        for (const QVariant& v : db::ValoresColuna(
                 cn.get(), u"SELECT CODPROD FROM PRODUTO WHERE "_s + Filtro.Texto + u" ORDER BY CODPROD"_s,
                 Filtro.Parametros))
            codigos << v.toString().trimmed();
        return codigos;
    }
    TColGrupo grupos;
};

// Every group by code, each with its subgroups by code, nothing selected.
TEST_F(ColGrupo, CarregaGruposESubgrupos)
{
    ASSERT_EQ(grupos.Count(), 3);
    EXPECT_EQ(grupos.GetItem(0)->Descricao, u"BEBIDAS"_s);
    ASSERT_EQ(grupos.GetItem(0)->SubGrupos.Count(), 3);
    EXPECT_EQ(grupos.GetItem(0)->SubGrupos.GetItem(0)->CodSubGrupo, u"001"_s);
    EXPECT_EQ(grupos.GetItem(2)->CodGrupo, u"O'K"_s);
    EXPECT_FALSE(grupos.AlgumSelecionado());
    EXPECT_TRUE(grupos.RetornaFiltro().Texto.isEmpty());
}

// Group 01 with subgroups 001 and 003 and the whole of the group O'K: the
// condition names the columns, binds every code, and selects those
// products only.
TEST_F(ColGrupo, FiltroComValoresVinculados)
{
    TGrupo* bebidas = grupos.GetItem(0);
    bebidas->SetSelecionado(true);
    bebidas->SubGrupos.GetItem(0)->Selecionado = true;
    bebidas->SubGrupos.GetItem(2)->Selecionado = true;
    grupos.GetItem(2)->SetSelecionado(true);
    const TCondicaoSQL filtro = grupos.RetornaFiltro();
    EXPECT_EQ(filtro.Texto, u"((PRODUTO.CODGRUPO = :SELGRUPO0 AND PRODUTO.CODSUBGRUPO IN (:SELSUBGRUPO0_0, "
                            ":SELSUBGRUPO0_1)) OR (PRODUTO.CODGRUPO = :SELGRUPO1))"_s);
    EXPECT_FALSE(filtro.Texto.contains(u"O'K"_s));
    EXPECT_EQ(produtos(filtro), (QStringList{u"000001"_s, u"000003"_s, u"000005"_s}));

    // Unselecting a group drops its marks; selecting it again marks none.
    bebidas->SetSelecionado(false);
    bebidas->SetSelecionado(true);
    EXPECT_FALSE(bebidas->TemSubGrupoMarcado());
    EXPECT_EQ(produtos(grupos.RetornaFiltro()), (QStringList{u"000001"_s, u"000002"_s, u"000003"_s, u"000005"_s}));
}

// A copy is deep: changing it leaves the original as it was.
TEST_F(ColGrupo, CopiaProfunda)
{
    grupos.GetItem(1)->SetSelecionado(true);
    grupos.GetItem(1)->SubGrupos.GetItem(0)->Selecionado = true;
    TColGrupo copia;
    copia.Adicionar(u"99"_s, u"VELHO"_s);
    grupos.Copiar(copia);
    ASSERT_EQ(copia.Count(), 3);
    EXPECT_TRUE(copia.GetItem(1)->Selecionado());
    EXPECT_TRUE(copia.GetItem(1)->SubGrupos.GetItem(0)->Selecionado);
    copia.GetItem(1)->SetSelecionado(false);
    EXPECT_TRUE(grupos.GetItem(1)->SubGrupos.GetItem(0)->Selecionado);
    EXPECT_EQ(copia.RetornaFiltro().Texto, QString());
}

}  // namespace

}  // namespace teste_sales_dialogs_col_grupo_test
