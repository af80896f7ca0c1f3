/*
 * Keeps the rows of CODIGOBENEFICIO, keyed by UF, CODPROD and CODIGOTRIBUTARIO, and answers two
 * yes-or-no questions about them. One helper builds the three-column condition for the lookup, the
 * delete and the benefit-code test. Writes wrap a base-class call in ComFalha with the message for
 * that kind of write, and the list writes repeat the single ones. The two tests differ in their
 * condition and share one private query.
 */
#include "model/impostos/beneficios/codigobeneficio_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/comum/falha_produto.h"

namespace {

const QString kFalhaInserirCodigo = QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCodigobeneficioDAO.\rMotivo: ");
const QString kFalhaAtualizarCodigo =
    QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TCodigobeneficioDAO.\rMotivo: ");
const QString kFalhaApagarCodigo = QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TCodigobeneficioDAO.\rMotivo: ");

TCondicaoSQL chaveCodigo(const QString& Uf, const QString& CodProd, const QString& CodigoTributario)
{
    return TCondicaoSQL(QStringLiteral("UF = :UF AND CODPROD = :CODPROD AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"),
                        {{QStringLiteral("UF"), Uf},
                         {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODIGOTRIBUTARIO"), CodigoTributario}});
}

}  // namespace

TCodigobeneficioDAO::TCodigobeneficioDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CODIGOBENEFICIO"),
                 {QStringLiteral("UF"), QStringLiteral("CODPROD"), QStringLiteral("CODIGOTRIBUTARIO")})
{
}

std::unique_ptr<TColCodigobeneficio> TCodigobeneficioDAO::RetornarLista(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(
        QStringLiteral("SELECT UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, CODIGOBENEFICIO FROM CODIGOBENEFICIO"),
        Filtro);
    auto lista = std::make_unique<TColCodigobeneficio>();
    // Acrescentar answers how many rows it added; with none, the new list is freed and the caller
    // gets nullptr.
    if (Acrescentar(*lista, Consulta(texto, Filtro)) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCodigobeneficio> TCodigobeneficioDAO::Retornar(const QString& Uf, const QString& CodProd,
                                                                const QString& CodigoTributario)
{
    return Primeiro(chaveCodigo(Uf, CodProd, CodigoTributario));
}

bool TCodigobeneficioDAO::Inserir(TCodigobeneficio& Codigo)
{
    produto::ComFalha(kFalhaInserirCodigo, [&] { InserirModelo(&Codigo); });
    return true;
}

bool TCodigobeneficioDAO::InserirLista(const TColCodigobeneficio& Lista)
{
    // Null entries are skipped. A failing row raises out of the loop, and the rows before it are
    // not undone here.
    for (TCodigobeneficio* codigo : Lista.Itens())
        if (codigo)
            Inserir(*codigo);
    return true;
}

bool TCodigobeneficioDAO::Atualizar(const TCodigobeneficio& Codigo)
{
    produto::ComFalha(kFalhaAtualizarCodigo, [&] { AtualizarModelo(&Codigo); });
    return true;
}

bool TCodigobeneficioDAO::Excluir(const QString& Uf, const QString& CodProd, const QString& CodigoTributario)
{
    TCondicaoSQL onde = chaveCodigo(Uf, CodProd, CodigoTributario);
    // With UF "PR", CODPROD "10" and no tax code, the rows "000" and "040" both go. The test is
    // isEmpty, so a code of blanks still counts as a code and keeps the three-column key.
    if (CodigoTributario.isEmpty())
        onde = TCondicaoSQL(QStringLiteral("UF = :UF AND CODPROD = :CODPROD"),
                            {{QStringLiteral("UF"), Uf}, {QStringLiteral("CODPROD"), CodProd}});
    produto::ComFalha(kFalhaApagarCodigo, [&] { ExcluirModelo(nullptr, onde); });
    return true;
}

bool TCodigobeneficioDAO::ExcluirLista(const TColCodigobeneficio& Lista)
{
    // An entry with an empty tax code takes the wide form of Excluir and removes all codes of its
    // product in that state.
    for (const TCodigobeneficio* codigo : Lista.Itens())
        if (codigo)
            Excluir(codigo->GetUf(), codigo->GetCodprod(), codigo->GetCodigotributario());
    return true;
}

bool TCodigobeneficioDAO::ExisteCodigoBeneficio(const QString& Uf, const QString& CodProd,
                                                const QString& CodigoBeneficio, const QString& CodigoTributario)
{
    TCondicaoSQL valores = chaveCodigo(Uf, CodProd, CodigoTributario);
    // Both sides are upper-cased, here and by UPPER in the statement, so "pr810001" finds
    // "PR810001". The value joins the key's parameters because one list must bind every name in
    // the text.
    valores.Parametros.append({QStringLiteral("CODIGOBENEFICIO"), CodigoBeneficio.toUpper()});
    return existe(valores.Texto + QStringLiteral(" AND UPPER(CODIGOBENEFICIO) = :CODIGOBENEFICIO"), valores);
}

bool TCodigobeneficioDAO::ExisteCodigoTributario(const QString& Uf, const QString& CodigoTributario, int Tipo)
{
    // The condition object has no text of its own, because existe takes only the values from it.
    return existe(QStringLiteral("UF = :UF AND TIPOCODTRIBUTARIO = :TIPOCODTRIBUTARIO "
                                 "AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"),
                  TCondicaoSQL({}, {{QStringLiteral("UF"), Uf},
                                    {QStringLiteral("TIPOCODTRIBUTARIO"), Tipo},
                                    {QStringLiteral("CODIGOTRIBUTARIO"), CodigoTributario}}));
}

bool TCodigobeneficioDAO::existe(const QString& Texto, const TCondicaoSQL& Valores)
{
    // Texto must come without WHERE, which is already written here. FIRST 1 ends the search at the
    // first match, as only existence matters.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 AS EXISTE FROM CODIGOBENEFICIO WHERE ") + Texto, Valores);
    q.Open();
    // The answer is taken before Close, while the result set is still open.
    const bool achou = !q.IsEmpty();
    q.Close();
    return achou;
}
