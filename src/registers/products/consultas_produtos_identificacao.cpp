/*
 * Answers small questions about one code or one lookup list with SELECTs run on the connection the
 * object holds. Single values go through a text helper that folds NULL into an empty string,
 * single rows come back as optionals, and yes/no checks ask only whether a row exists. Lookup
 * lists share a second helper that relies on fixed column aliases. The object keeps no results
 * between calls, so the methods can be called in any order and each call reads the database again.
 */
#include "registers/products/consultas_produtos_identificacao.h"

#include "core/db/sql_direto.h"
#include "params/dao_parametros.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// An invalid QVariant counts as null too, so NULL, a value of blanks and no value all end as an
// empty string. Trimming removes the padding of fixed-width columns: "12  " becomes "12".
QString consultasIdentTexto(const QVariant& Valor)
{
    return Valor.isNull() ? QString() : Valor.toString().trimmed();
}

// The statement must name its two columns CHAVE and TEXTO, because the rows are read by those
// names. It takes no values to bind, so it suits only fixed statements, and the order of the list
// is the ORDER BY of the statement.
QList<TCodigoDescricaoCadProd> consultasIdentLista(TCustomConnection* Conexao, const QString& Sql)
{
    QList<TCodigoDescricaoCadProd> itens;
    for (const QVariantHash& l : db::TodasLinhas(Conexao, Sql))
        itens << TCodigoDescricaoCadProd{db::TextoDaLinha(l, u"CHAVE"_s).trimmed(),
                                         db::TextoDaLinha(l, u"TEXTO"_s).trimmed()};
    return itens;
}

}  // namespace

// Reads the whole row rather than one value so that a missing product can be told from a blank
// indicator: no row gives nullopt, while a row with a blank TIPOPROD gives an optional holding an
// empty string. Test the optional first, then the text.
std::optional<QString> TConsultasProdutosIdentificacao::TipoProdDoProduto(const QString& CodProd)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
                          {{u"CODPROD"_s, CodProd}});
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, u"TIPOPROD"_s).trimmed();
}

// Goes through the single-value helper, so unlike TipoProdDoProduto it cannot tell the caller
// whether the product is missing or merely has no group.
QString TConsultasProdutosIdentificacao::GrupoDoProduto(const QString& CodProd)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT CODGRUPO FROM PRODUTO WHERE CODPROD = :CODPROD"_s, {{u"CODPROD"_s, CodProd}}));
}

QString TConsultasProdutosIdentificacao::ControleSerieGravado(const QString& CodProd)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :CODPROD"_s, {{u"CODPROD"_s, CodProd}}));
}

QString TConsultasProdutosIdentificacao::ControleLoteGravado(const QString& CodProd)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :CODPROD"_s, {{u"CODPROD"_s, CodProd}}));
}

// ORDER BY makes the choice steady when several products share the reference. STARTING WITH takes
// the prefix literally, so a "%" or "_" in it is no wildcard. With the codes "0120", "1201" and
// "1210" on one reference, the prefix "12" gives "1201" and no prefix gives "0120".
QString TConsultasProdutosIdentificacao::CodigoPorReferencia(const QString& Referencia, const QString& PrefixoCodigo)
{
    // Without a prefix the statement has no :PREFIXO, so the value list leaves it out as well; the
    // two must stay in step.
    if (PrefixoCodigo.isEmpty())
        return consultasIdentTexto(db::PrimeiroValor(
            conexao_, u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :PREFERENCIA ORDER BY CODPROD"_s,
            {{u"PREFERENCIA"_s, Referencia}}));
    return consultasIdentTexto(
        db::PrimeiroValor(conexao_,
                          u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :PREFERENCIA "
                          "AND CODPROD STARTING WITH :PREFIXO ORDER BY CODPROD"_s,
                          {{u"PREFERENCIA"_s, Referencia}, {u"PREFIXO"_s, PrefixoCodigo}}));
}

QString TConsultasProdutosIdentificacao::PrimeiroComReferencia(const QString& Referencia)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :REF ORDER BY CODPROD"_s,
        {{u"REF"_s, Referencia}}));
}

QString TConsultasProdutosIdentificacao::PrimeiroComRefFabricante(const QString& RefFabricante)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFFABRICANTE = :REF ORDER BY CODPROD"_s,
        {{u"REF"_s, RefFabricante}}));
}

// Follows the link backwards and one step only: if A has B in CODPRODBAIXA and B has C, asking for
// C returns B but not A. The list is empty when no product points here.
QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::ProdutosQueBaixam(const QString& CodProd)
{
    QList<TCodigoDescricaoCadProd> produtos;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODPROD, DESCRICAO FROM PRODUTO WHERE CODPRODBAIXA = :PCODPROD ORDER BY CODPROD"_s,
                         {{u"PCODPROD"_s, CodProd}}))
        produtos << TCodigoDescricaoCadProd{db::TextoDaLinha(l, u"CODPROD"_s).trimmed(),
                                            db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()};
    return produtos;
}

// The code returned is the one stored in GRUPROD, trimmed, not the argument handed back. A group
// with a blank description is still found.
std::optional<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::Grupo(const QString& CodGrupo)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT CODGRUPO, DESCRICAO FROM GRUPROD WHERE CODGRUPO = :CODGRUPO"_s, {{u"CODGRUPO"_s, CodGrupo}});
    if (l.isEmpty())
        return std::nullopt;
    return TCodigoDescricaoCadProd{db::TextoDaLinha(l, u"CODGRUPO"_s).trimmed(),
                                   db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()};
}

// Both codes must match in the same row, as a subgroup belongs to its group: "01" under group "10"
// does not make "01" valid under group "20".
bool TConsultasProdutosIdentificacao::ExisteSubgrupo(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM SUBGRUP WHERE CODGRUPO = :CODGRUPO AND CODSUBGRUPO = :CODSUBGRUPO"_s,
                           {{u"CODGRUPO"_s, CodGrupo}, {u"CODSUBGRUPO"_s, CodSubGrupo}});
}

// An unknown group and a group without subgroups both give an empty list; Grupo tells the two
// apart.
QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::Subgrupos(const QString& CodGrupo)
{
    QList<TCodigoDescricaoCadProd> subgrupos;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODSUBGRUPO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :CODGRUPO "
                         "ORDER BY CODSUBGRUPO"_s,
                         {{u"CODGRUPO"_s, CodGrupo}}))
        subgrupos << TCodigoDescricaoCadProd{db::TextoDaLinha(l, u"CODSUBGRUPO"_s).trimmed(),
                                             db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()};
    return subgrupos;
}

bool TConsultasProdutosIdentificacao::ExisteFamilia(const QString& Codigo)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM FAMILIA WHERE CODIGO = :CODIGO"_s,
                           {{u"CODIGO"_s, Codigo}});
}

// Only a missing row gives nullopt. A manufacturer with no CGCCPF is returned with that field
// blank, so check the field before using it.
std::optional<TConsultasProdutosIdentificacao::TFabricante>
TConsultasProdutosIdentificacao::Fabricante(const QString& CodFabric)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT DESCRICAO, CGCCPF FROM CADFABR WHERE CODFABRIC = :CODFABRIC"_s,
                          {{u"CODFABRIC"_s, CodFabric}});
    if (l.isEmpty())
        return std::nullopt;
    return TFabricante{db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed(), db::TextoDaLinha(l, u"CGCCPF"_s).trimmed()};
}

// Only outer blanks are removed; any punctuation stays as stored, which matters when the result is
// compared with the CgcCpf that Fabricante returns.
QString TConsultasProdutosIdentificacao::CgcFilial(const QString& CodEmpresa)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT CGC FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s, {{u"CODEMPRESA"_s, CodEmpresa}}));
}

// Checks LOCALPROD, the table LocaisEstoque lists. Localizacoes reads LOCPROD, a different table,
// so its codes are not validated here.
bool TConsultasProdutosIdentificacao::ExisteLocalEstoque(const QString& CodLocal)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM LOCALPROD WHERE CODLOCAL = :CODLOCAL"_s,
                           {{u"CODLOCAL"_s, CodLocal}});
}

bool TConsultasProdutosIdentificacao::ExisteVolume(const QString& CodVolume)
{
    // The table test has to come first: a SELECT on a table that is not in the database fails
    // instead of returning no rows. Without the table, no volume code exists.
    if (!parametros::ExisteTabela(conexao_, u"VOLUMES"_s))
        return false;
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM VOLUMES WHERE CODVOLUME = :CODVOLUME"_s,
                           {{u"CODVOLUME"_s, CodVolume}});
}

// Repeats the conditions of ContasCaixa, so change both together or the lookup will offer accounts
// this check refuses. The length is taken after trimming: "1234567" padded with blanks passes,
// "12345" does not, even when PCONTAS holds it.
bool TConsultasProdutosIdentificacao::ExisteContaCaixa(const QString& Conta)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM PCONTAS WHERE CONTACX = :CONTACX AND CHAR_LENGTH(TRIM(CONTACX)) = 7 "
                           "AND DC = 'C'"_s,
                           {{u"CONTACX"_s, Conta}});
}

bool TConsultasProdutosIdentificacao::ExisteUnidade(const QString& Unidade)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM UNIDADES WHERE UNIDADE = :UNIDADE"_s,
                           {{u"UNIDADE"_s, Unidade}});
}

// The server casts the factor, so the caller never sees a fraction. A missing unit, a NULL factor
// and a stored 0 all give 0, so test the result before dividing by it.
int TConsultasProdutosIdentificacao::FatorUnidade(const QString& Unidade)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT CAST(FATORCONVERSAO AS INTEGER) FROM UNIDADES WHERE UNIDADE = :UNIDADE"_s,
                             {{u"UNIDADE"_s, Unidade}})
        .toInt();
}

// Has no condition on branch, date or kind of movement, so a single row in any branch is enough.
bool TConsultasProdutosIdentificacao::PossuiMovimentacao(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

// The heads are counted first and the items only when no head matches, so a product that heads a
// sheet costs one query. COUNT(*) returns a row even when nothing matches, so "not found" arrives
// as 0.
bool TConsultasProdutosIdentificacao::EmFichaTecnica(const QString& CodProd)
{
    if (db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM FICHATECNICAC WHERE CODPROD = :CODPROD"_s,
                          {{u"CODPROD"_s, CodProd}})
            .toInt() >= 1)
        return true;
    return db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM FICHATECNICAI WHERE CODPROD = :CODPROD"_s,
                             {{u"CODPROD"_s, CodProd}})
               .toInt() > 0;
}

// OCITENS keeps the product code in CODITEM, hence the different column. Any order line counts, as
// the query does not look at the state of the order.
bool TConsultasProdutosIdentificacao::PossuiOrdemCompra(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM OCITENS WHERE CODITEM = :CODITEM"_s,
                           {{u"CODITEM"_s, CodProd}});
}

// Looks for rows in CONTSER and not at the CONTROLESERIE switch, so the answer does not depend on
// what ControleSerieGravado returns.
bool TConsultasProdutosIdentificacao::PossuiMovimentoSerie(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CONTSER WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

bool TConsultasProdutosIdentificacao::EhComponenteKit(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

// An unknown user and a user with a NULL setting both give an empty string.
QString TConsultasProdutosIdentificacao::PrecosAAlterar(const QString& Usuario)
{
    return consultasIdentTexto(db::PrimeiroValor(
        conexao_, u"SELECT FIRST 1 PRECOSAALTERAR FROM CADUSUA WHERE USUARIO = :USUARIO"_s, {{u"USUARIO"_s, Usuario}}));
}

QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::TiposProduto()
{
    return consultasIdentLista(
        conexao_, u"SELECT CODTIPOPRODUTO AS CHAVE, DESCRICAO AS TEXTO FROM TIPODEPRODUTO ORDER BY DESCRICAO"_s);
}

QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::Familias()
{
    return consultasIdentLista(conexao_,
                               u"SELECT CODIGO AS CHAVE, DESCRICAO AS TEXTO FROM FAMILIA ORDER BY DESCRICAO"_s);
}

// Ordered by code, unlike LocaisEstoque, which reads LOCALPROD and orders by description.
QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::Localizacoes()
{
    return consultasIdentLista(conexao_,
                               u"SELECT CODLOCAL AS CHAVE, DESCRICAO AS TEXTO FROM LOCPROD ORDER BY CODLOCAL"_s);
}

QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::LocaisEstoque()
{
    return consultasIdentLista(conexao_,
                               u"SELECT CODLOCAL AS CHAVE, DESCRICAO AS TEXTO FROM LOCALPROD ORDER BY DESCRICAO"_s);
}

QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::Volumes()
{
    // The same guard as in ExisteVolume: with no table the lookup is empty instead of failing.
    if (!parametros::ExisteTabela(conexao_, u"VOLUMES"_s))
        return {};
    return consultasIdentLista(conexao_,
                               u"SELECT CODVOLUME AS CHAVE, VALOR AS TEXTO FROM VOLUMES ORDER BY CODVOLUME"_s);
}

// Carries the same length and DC conditions as ExisteContaCaixa, so each account listed here also
// passes that check.
QList<TCodigoDescricaoCadProd> TConsultasProdutosIdentificacao::ContasCaixa()
{
    return consultasIdentLista(conexao_,
                               u"SELECT CONTACX AS CHAVE, DESCRICAO AS TEXTO FROM PCONTAS WHERE "
                               "CHAR_LENGTH(TRIM(CONTACX)) = 7 AND DC = 'C' ORDER BY CONTACX"_s);
}
