/*
 * Reads lost sales from the database and fills in what the row itself does not hold. The filter is
 * turned into a piece of SQL text plus its named parameters, which is added to a fixed SELECT.
 * Each row read becomes an object in the list, with its lost value worked out on the spot. A
 * second pass, after the reading, asks for the grade description of each entry.
 */
#include "model/pedidos/venda/venda_perdida_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace {

// The same text stands as a literal in the CASE of RetornaDescricaoGrade; change both together, or
// default grades will show under two names.
const QString kGradePadrao = QStringLiteral("GRADE PADRÃO");

// A "dd/mm/yyyy" filter date counts only when something but blanks is left
// once its slashes are gone.
bool dataPreenchida(const QString& Data)
{
    return !QString(Data).remove(QLatin1Char('/')).trimmed().isEmpty();
}

// Text and parameter are added together so that each marker has its value. Texto must name the
// marker exactly as Parametro does, without the colon. The user's value goes only into the
// parameter, not into the SQL.
void acrescenta(TCondicaoSQL& Onde, const QString& Texto, const QString& Parametro, const QVariant& Valor)
{
    Onde.Texto += QStringLiteral(" AND ") + Texto;
    Onde.Parametros.append({Parametro, Valor});
}

// Each condition starts with AND, so the result fits only after an existing WHERE. The VP and P
// aliases are those of the SELECT in RetornaVendasPerdidas and must change with it.
TCondicaoSQL condicaoDoFiltro(const TFiltroVendaPerdida& F)
{
    TCondicaoSQL c;
    if (!F.Codprod.isEmpty())
        acrescenta(c, QStringLiteral("VP.CODPROD = :CODPROD"), QStringLiteral("CODPROD"), F.Codprod);
    if (!F.Codgrade.isEmpty()) {
        acrescenta(c, QStringLiteral("VP.CODGRADE = :CODGRADE"), QStringLiteral("CODGRADE"), F.Codgrade);
        // The grade must also be registered for the product, not just appear on the lost sale. The
        // same value is bound a second time under its own parameter name.
        acrescenta(c,
                   QStringLiteral("EXISTS (SELECT 1 FROM PRODGRADE PG WHERE PG.CODPROD = P.CODPROD "
                                  "AND PG.CODGRADE = :CODGRADEPRODUTO)"),
                   QStringLiteral("CODGRADEPRODUTO"), F.Codgrade);
    }
    if (!F.Codgrupo.isEmpty())
        acrescenta(c, QStringLiteral("P.CODGRUPO = :CODGRUPO"), QStringLiteral("CODGRUPO"), F.Codgrupo);
    if (!F.Codsubgrupo.isEmpty())
        acrescenta(c, QStringLiteral("P.CODSUBGRUPO = :CODSUBGRUPO"), QStringLiteral("CODSUBGRUPO"), F.Codsubgrupo);
    if (!F.Codcliente.isEmpty())
        acrescenta(c, QStringLiteral("VP.CODCLIENTE = :CODCLIENTE"), QStringLiteral("CODCLIENTE"), F.Codcliente);
    if (!F.Codpedido.isEmpty())
        acrescenta(c, QStringLiteral("VP.CODPEDIDO = :CODPEDIDO"), QStringLiteral("CODPEDIDO"), F.Codpedido);
    // The period applies only when both ends are filled in; a single date adds no condition.
    if (dataPreenchida(F.DataInicial) && dataPreenchida(F.DataFinal)) {
        const QString coluna = F.TipoData == QLatin1String("Faturamento") ? QStringLiteral("VP.DATAFATURA")
                                                                          : QStringLiteral("VP.DATAPEDIDO");
        // The server reads day.month.year texts as dates.
        c.Texto += QStringLiteral(" AND %1 BETWEEN :DATAINICIAL AND :DATAFINAL").arg(coluna);
        // replace changes the string in place, so it works on a copy and the filter stays as the
        // caller gave it.
        c.Parametros.append({QStringLiteral("DATAINICIAL"), QString(F.DataInicial).replace(QLatin1Char('/'), QLatin1Char('.'))});
        c.Parametros.append({QStringLiteral("DATAFINAL"), QString(F.DataFinal).replace(QLatin1Char('/'), QLatin1Char('.'))});
    }
    if (!F.Empresas.isEmpty()) {
        // Each company gets its own numbered parameter: two of them give IN (:EMPRESA0,
        // :EMPRESA1). An empty list must skip this block, since IN () is not valid SQL.
        QStringList marcas;
        for (int i = 0; i < F.Empresas.size(); ++i) {
            const QString nome = QStringLiteral("EMPRESA%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            c.Parametros.append({nome, F.Empresas.at(i)});
        }
        c.Texto += QStringLiteral(" AND VP.CODEMPRESA IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    return c;
}

}  // namespace

TVendaPerdidaDao::TVendaPerdidaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("VENDAPERDIDA"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPEDIDO"), QStringLiteral("CODCLIENTE"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})
{
}

// Returns null, not an empty list, when nothing matches, so callers must test the result before
// using it. A null Filtro adds no condition. The inner joins leave out lost sales whose customer
// or product is not registered.
std::unique_ptr<TColVendaPerdida> TVendaPerdidaDao::RetornaVendasPerdidas(const TFiltroVendaPerdida* Filtro)
{
    const TCondicaoSQL onde = Filtro ? condicaoDoFiltro(*Filtro) : TCondicaoSQL();
    TSQLQuery& q = Consulta(QStringLiteral("SELECT VP.*, P.DESCRICAO AS NOMEPROD, C.NOME AS NOMECLIENTE, "
                                           "VP.CODCLIENTE || '-' || C.NOME AS CODNOMECLI "
                                           "FROM VENDAPERDIDA VP "
                                           "INNER JOIN CLIENTE C ON C.CODCLIENTE = VP.CODCLIENTE "
                                           "INNER JOIN PRODUTO P ON P.CODPROD = VP.CODPROD WHERE 1 = 1")
                                + onde.Texto,
                            onde);
    auto lista = std::make_unique<TColVendaPerdida>();
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::unique_ptr<TVendaPerdida> v;
        // A failure while building a row is thrown again with the error's class added after its
        // message, and the whole listing is abandoned.
        try {
            v.reset(l.Novo<TVendaPerdida>());
        } catch (const std::exception& e) {
            throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
        }
        // The lost value is not selected by the query but worked out here: 3 units lost at 10.50
        // give 31.50.
        v->SetValorperdido(v->GetQtdeperdida() * v->GetValorunitario());
        // The list owns its entries, so the pointer is released to it.
        lista->Adicionar(v.release());
        return true;
    });
    // The grades are described once the list is read: the description runs a
    // query of its own.
    for (int i = 0; i < lista->Count(); ++i)
        lista->GetItem(i)->SetDescgrade(RetornaDescricaoGrade(lista->GetItem(i)->GetCodgrade()));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Answers "0000" without a query; other codes take the first row found, or an empty text when
// there is none.
QString TVendaPerdidaDao::RetornaDescricaoGrade(const QString& Codgrade)
{
    if (Codgrade == QLatin1String("0000"))
        return kGradePadrao;
    // The product's GRADE picks the source of the text. For type 3 the code is two halves: "0102"
    // joins subgrade "01" of division 1 and "02" of division 2 with a space. If either half is not
    // found, the SQL concatenation yields null.
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "SELECT DISTINCT CASE "
            "WHEN P.GRADE = 0 THEN 'GRADE PADRÃO' "
            "WHEN P.GRADE IN (1, 2) THEN G.DESCRICAO "
            "WHEN P.GRADE = 3 THEN (SELECT FIRST 1 S1.DESCSUBGRADE FROM SUBGRADE S1 WHERE S1.TIPODIVISAO = 1 "
            "AND S1.CODSUBGRADE = SUBSTRING(PG.CODGRADE FROM 1 FOR 2)) || ' ' || "
            "(SELECT FIRST 1 S2.DESCSUBGRADE FROM SUBGRADE S2 WHERE S2.TIPODIVISAO = 2 "
            "AND S2.CODSUBGRADE = SUBSTRING(PG.CODGRADE FROM 3 FOR 2)) "
            "END AS DESCGRADE "
            "FROM PRODUTO P INNER JOIN PRODGRADE PG ON PG.CODPROD = P.CODPROD "
            "LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE WHERE PG.CODGRADE = :CODGRADE"),
        TCondicaoSQL({}, {{QStringLiteral("CODGRADE"), Codgrade}}));
    q.Open();
    const QString descricao = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCGRADE")).AsString();
    q.Close();
    return descricao;
}
