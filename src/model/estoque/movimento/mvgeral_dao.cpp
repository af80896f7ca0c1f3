/*
 * Reads stock movements and passes movement writes on to the database. The listing and
 * latest-movement reads build a text with named parameters, run it through the base class's
 * Consulta and turn the rows into TMvgeral objects; the quantity reads open a query of their own
 * and answer a bare value. The static writes take a TMovimento and the connection to use, so they
 * need no DAO object, and bind through two shared helpers, one for the key and one for the values.
 * No method here starts or ends a transaction.
 */
#include "model/estoque/movimento/mvgeral_dao.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

namespace {

// The seventeen arguments are matched to the procedure's by position, so their order matters here,
// while the binding below goes by name. The parenthesis is left open on purpose: GravaMovimento
// only closes it, and GravaMovimentoComId first adds the order item as an eighteenth argument.
const char* const kParametrosProcedure =
    "(:pCodEmpresa, :pCodProd, :pCodGrade, :pDt_Movimento, :pTipoAgente, :pCodigoAgente, :pTipoMov, :pDocumento, "
    ":pQuantidade, :pPrecoCusto, :pPrecoVenda, :pPrecoEntrada, :pTurno, :pUnidadeSaida, :pConverter_Quant_Preco, "
    ":pBaixar_Outro_Produto, :pOperacao";

// The movement's key and values, bound by the names both procedures and the
// direct delete share.
void vincularChave(TSQLQuery& q, const TMvgeralDao::TMovimento& m)
{
    // These eight parameters appear in both procedure calls and in the delete of
    // ExcluiMovimentoItem. A name changed here has to change in all of those texts too.
    q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(m.CodEmpresa);
    q.ParamByName(QStringLiteral("pCodProd")).SetAsString(m.CodProd);
    q.ParamByName(QStringLiteral("pCodGrade")).SetAsString(m.CodGrade);
    // The movement is kept by its day: the time of day never reaches the key.
    const QTime meiaNoite(0, 0);
    // A movement dated the 5th at 14:30 is bound as the 5th at 00:00. The delete compares
    // DT_MOVIMENTO by equality, so it finds a row only if both were cut to the day in the same
    // way.
    q.ParamByName(QStringLiteral("pDt_Movimento"))
        .SetAsDateTime(m.Dt_Movimento.time() == meiaNoite ? m.Dt_Movimento : QDateTime(m.Dt_Movimento.date(), meiaNoite));
    q.ParamByName(QStringLiteral("pTipoAgente")).SetAsString(m.TipoAgente);
    q.ParamByName(QStringLiteral("pCodigoAgente")).SetAsString(m.CodigoAgente);
    q.ParamByName(QStringLiteral("pTipoMov")).SetAsString(m.TipoMov);
    q.ParamByName(QStringLiteral("pDocumento")).SetAsString(m.Documento);
}

// Binds the nine parameters that only the procedures take. They are kept apart from the key
// because the text of the direct delete has none of them.
void vincularValores(TSQLQuery& q, const TMvgeralDao::TMovimento& m)
{
    q.ParamByName(QStringLiteral("pQuantidade")).SetAsFloat(m.Quantidade);
    q.ParamByName(QStringLiteral("pPrecoCusto")).SetAsFloat(m.PrecoCusto);
    q.ParamByName(QStringLiteral("pPrecoVenda")).SetAsFloat(m.PrecoVenda);
    q.ParamByName(QStringLiteral("pPrecoEntrada")).SetAsFloat(m.PrecoEntrada);
    q.ParamByName(QStringLiteral("pTurno")).SetAsString(m.Turno);
    q.ParamByName(QStringLiteral("pUnidadeSaida")).SetAsString(m.UnidadeSaida);
    q.ParamByName(QStringLiteral("pConverter_Quant_Preco")).SetAsString(m.Converter_Quant_Preco);
    q.ParamByName(QStringLiteral("pBaixar_Outro_Produto")).SetAsString(m.Baixar_Outro_Produto);
    q.ParamByName(QStringLiteral("pOperacao")).SetAsString(m.Operacao);
}

}  // namespace

// The columns handed to the base class are the eight that vincularChave binds, plus SEQUENCIA and
// ID_ITEM.
TMvgeralDao::TMvgeralDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MVGERAL"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"),
                  QStringLiteral("DT_MOVIMENTO"), QStringLiteral("TIPOAGENTE"), QStringLiteral("CODIGOAGENTE"),
                  QStringLiteral("TIPOMOV"), QStringLiteral("DOCUMENTO"), QStringLiteral("SEQUENCIA"),
                  QStringLiteral("ID_ITEM")})
{
}

QString TMvgeralDao::RetornaSelect()
{
    // Carries no WHERE or ORDER BY, so that RetornarLista can append the caller's clause as it
    // stands.
    return QStringLiteral("Select * From Mvgeral");
}

std::unique_ptr<TColMvgeral> TMvgeralDao::RetornarLista(const TCondicaoSQL& Where)
{
    QString texto = RetornaSelect();
    // The clause is joined in unchanged, so it must bring its own WHERE or ORDER BY keyword, and
    // its values belong in Parametros under the names it uses. A clause of blanks alone counts as
    // none.
    if (!Where.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Where.Texto;
    auto lista = std::make_unique<TColMvgeral>();
    Acrescentar(*lista, Consulta(texto, Where));
    // An empty result is answered as a null pointer, not as an empty list, so callers must test
    // the pointer before using it.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TMvgeral> TMvgeralDao::RetornaUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                               const QString& CodEmpresa, const QString& TipoMov,
                                                               const QString& TipoAgente,
                                                               const QDateTime& Dt_Movimento)
{
    // The day alone: a movement is stored on its day, so one of that day
    // counts whatever the time of the date given.
    TCondicaoSQL onde(QStringLiteral("SELECT FIRST 1 * FROM MVGERAL WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                     "AND DT_MOVIMENTO <= :DT_MOVIMENTO"),
                      {{QStringLiteral("CODPROD"), CodProd},
                       {QStringLiteral("CODGRADE"), CodGrade},
                       {QStringLiteral("DT_MOVIMENTO"), QDateTime(Dt_Movimento.date(), QTime(0, 0))}});
    // Adds one optional condition, using the column's name for its parameter as well: TIPOMOV with
    // "17" appends " AND TIPOMOV = :TIPOMOV" and binds "17". An empty value adds neither text nor
    // parameter, so the search then covers every value of that column. Only the fixed column names
    // below reach the text; what the caller gives is always bound.
    const auto filtrar = [&onde](const char* Coluna, const QString& Valor) {
        if (Valor.isEmpty())
            return;
        const QString coluna = QLatin1String(Coluna);
        onde.Texto += QStringLiteral(" AND %1 = :%1").arg(coluna);
        onde.Parametros.append({coluna, Valor});
    };
    filtrar("TIPOAGENTE", TipoAgente);
    filtrar("TIPOMOV", TipoMov);
    filtrar("CODEMPRESA", CodEmpresa);
    // Has to come after the filters, since conditions cannot follow ORDER BY. FIRST 1 takes its
    // row from the sorted result: of sequences 1 and 2 on the 5th and sequence 9 on the 3rd, it
    // picks sequence 2 of the 5th.
    onde.Texto += QStringLiteral(" ORDER BY DT_MOVIMENTO DESC, SEQUENCIA DESC");

    std::unique_ptr<TMvgeral> movimento;
    // The callback takes ownership of the object built from the row. Without a row it never runs,
    // and the null pointer is the answer.
    Percorrer(Consulta(onde.Texto, onde), db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        movimento.reset(l.Novo<TMvgeral>());
        return false;
    });
    return movimento;
}

bool TMvgeralDao::ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades)
{
    // Without this test the text would end in "In()", which is not valid SQL.
    if (Grades.isEmpty())
        return false;
    TCondicaoSQL consulta(QString(), {{QStringLiteral("CODPROD"), CodProd}});
    QStringList marcas;
    // Makes one parameter per grade, numbered from 0: two grades give "In(:GRADE0, :GRADE1)". The
    // name in the text and the one in Parametros come from the same variable, so they cannot drift
    // apart. A repeated grade gets a second parameter and does not change the answer.
    for (int i = 0; i < Grades.size(); ++i) {
        const QString nome = QStringLiteral("GRADE%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        consulta.Parametros.append({nome, Grades.at(i)});
    }
    consulta.Texto = QStringLiteral(" Select FIRST 1 * From MvGeral Where CodProd = :CODPROD And CodGrade In(%1)")
                         .arg(marcas.join(QStringLiteral(", ")));
    TSQLQuery& q = Consulta(consulta.Texto, consulta);
    q.Open();
    // The answer is taken while the query is still open; the query belongs to the DAO, not to this
    // method, and is closed before returning.
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

void TMvgeralDao::GravaMovimento(TCustomConnection* Conexao, const TMovimento& Mov)
{
    // The query lives only for this call, on the connection passed in, so the write falls into
    // that connection's transaction.
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Execute procedure PGRAVA_MVGERAL") + QLatin1String(kParametrosProcedure)
                   + QLatin1Char(')');
    vincularChave(q, Mov);
    vincularValores(q, Mov);
    q.ExecSQL();
}

void TMvgeralDao::GravaMovimentoComId(TCustomConnection* Conexao, const TMovimento& Mov, int Id_Item)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Execute procedure PGRAVA_MVGERAL_COM_ID") + QLatin1String(kParametrosProcedure)
                   + QStringLiteral(", :pID_Item)");
    // Values before key here and the reverse in GravaMovimento: the order makes no difference, as
    // each parameter is found by name.
    vincularValores(q, Mov);
    vincularChave(q, Mov);
    q.ParamByName(QStringLiteral("pID_Item")).SetAsInteger(Id_Item);
    q.ExecSQL();
}

void TMvgeralDao::ExcluiMovimentoItem(TCustomConnection* Conexao, const TMovimento& Mov, int Id_Item)
{
    TSQLQuery q(Conexao);
    // Only the key part of Mov counts here; its quantity, prices and Operacao are not looked at.
    // SEQUENCIA is not in the condition, so every row of this key and order item goes, and finding
    // none is not an error.
    q.SQL() << QStringLiteral("DELETE FROM MvGeral WHERE CodEmpresa = :pCodEmpresa AND CodProd = :pCodProd "
                              "AND CodGrade = :pCodGrade AND Dt_Movimento = :pDt_Movimento "
                              "AND TipoAgente = :pTipoAgente AND CodigoAgente = :pCodigoAgente "
                              "AND TipoMov = :pTipoMov AND Documento = :pDocumento AND Id_Item = :pID_Item");
    vincularChave(q, Mov);
    q.ParamByName(QStringLiteral("pID_Item")).SetAsInteger(Id_Item);
    q.ExecSQL();
}

bool TMvgeralDao::ExcluiMovimentoCliente(const QString& CodEmpresa, const QString& CodigoAgente,
                                         const QString& Documento)
{
    // Product, grade, day and movement kind are left out, so one call clears all the customer's
    // rows for that document in the branch.
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND "
                                           "CODIGOAGENTE = :CODIGOAGENTE AND DOCUMENTO = :DOCUMENTO AND "
                                           "TIPOAGENTE = 'C'"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("CODIGOAGENTE"), CodigoAgente},
                                              {QStringLiteral("DOCUMENTO"), Documento}}));
    q.ExecSQL();
    // False means that no row matched; a database failure comes out as an exception instead.
    return q.RowsAffected() > 0;
}

std::optional<QPair<double, QDateTime>> TMvgeralDao::MovimentoDoCliente(const QString& CodEmpresa,
                                                                        const QString& TipoMov,
                                                                        const QString& CodGrade,
                                                                        const QString& CodProd,
                                                                        const QString& Documento,
                                                                        const QString& CodCliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 QUANTIDADE, DT_MOVIMENTO FROM MVGERAL WHERE CODEMPRESA = :E AND "
                              "TIPOAGENTE = 'C' AND TIPOMOV = :M AND CODGRADE = :G AND CODPROD = :P AND DOCUMENTO = :D "
                              "AND CODIGOAGENTE = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("M")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.Open();
    // No value means no such movement, which keeps it apart from a movement whose quantity is 0.
    // The day is not a search condition, so it is returned with the quantity.
    if (q.IsEmpty())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                     q.FieldByName(QStringLiteral("DT_MOVIMENTO")).AsDateTime());
}

std::optional<double> TMvgeralDao::QuantidadeAutorizada(const QString& CodEmpresa, const QString& CodProd,
                                                        const QString& CodGrade, const QDateTime& Data,
                                                        const QString& CodCliente, const QString& CodAutorizacao)
{
    TSQLQuery m(Conexao());
    // The authorisation's code is looked up as the movement's DOCUMENTO, with agent kind 'C' and
    // movement kind '66' fixed in the text.
    m.SQL() << QStringLiteral("SELECT QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G "
                              "AND DT_MOVIMENTO = :D AND TIPOAGENTE = 'C' AND CODIGOAGENTE = :C AND TIPOMOV = '66' "
                              "AND DOCUMENTO = :A");
    m.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    m.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    m.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    m.ParamByName(QStringLiteral("D")).SetAsDateTime(Data);
    m.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    m.ParamByName(QStringLiteral("A")).SetAsString(CodAutorizacao);
    m.Open();
    // An authorisation without a movement gives no value rather than 0, so the caller can tell the
    // two apart.
    if (m.IsEmpty())
        return std::nullopt;
    return m.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// The invoice entry form's item rules (invoicing/entryform/items).
double TMvgeralDao::QuantidadePrimeiroMovimento(const QString& CodEmpresa, const QString& Documento,
                                                const QString& TipoMov, const QString& CodProd,
                                                const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
        "AND TIPOMOV = :TIPOMOV AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("TIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    // Reads only the row the query stands on after Open. With rows of 5 and 3 it answers one of
    // them, where QuantidadeDoDocumento would answer 8. A 0 can mean either no row or a stored
    // zero.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}
