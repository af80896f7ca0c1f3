/*
 * Stores and finds the invoice rows of register J1 and their item rows of J2. Both DAOs select by
 * branch, invoice number and series through notaRegistroJ, and both write by collecting named
 * values in valoresRegistroJ and turning those names into one UPDATE OR INSERT in
 * gravacaoRegistroJ. Writing therefore needs no earlier read, and repeating it updates the row
 * already there. Nothing is caught here, so database failures reach the caller as raised.
 */
#include "model/fiscal/pdv/ecf_registroj_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"

namespace {

// An invalid date becomes an empty QVariant; a valid one becomes the start of that day.
QVariant diaRegistroJ(const QDate& Data)
{
    return Data.isValid() ? QVariant(Data.startOfDay()) : QVariant();
}

// Punctuation is removed before the cut, so it takes up none of the length: "12.345.678/0001-00"
// at 14 gives "12345678000100". Digits beyond the length are dropped, and a short text is not
// padded.
QString digitosRegistroJ(const QString& Texto, int Tamanho)
{
    return TFuncoes::SomenteNumeros(Texto).trimmed().left(Tamanho);
}

// The text carries no WHERE, so Primeiro and Acrescentar receive it as it is, the deletes put
// WHERE in front, and J2 can add its item test at the end. Number and series are compared exactly
// as given.
TCondicaoSQL notaRegistroJ(const QString& CodEmpresa, const QString& NumNotaFiscal, const QString& SerieNotaFiscal)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNOTAFISCAL = :NUMNOTAFISCAL "
                                       "AND SERIENOTAFISCAL = :SERIENOTAFISCAL"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMNOTAFISCAL"), NumNotaFiscal},
                         {QStringLiteral("SERIENOTAFISCAL"), SerieNotaFiscal}});
}

// The columns both registers share, from the record: the branch, its CNPJ,
// the emission day and the invoice's number, series, key and kind.
template <class R>
TCondicaoSQL valoresRegistroJ(const R& r, const QList<QPair<QString, QVariant>>& Proprios)
{
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), r.GetCodempresa()},
                              {QStringLiteral("CNPJ"), digitosRegistroJ(r.GetCnpj(), 14)},
                              {QStringLiteral("DATAEMISSAO"), diaRegistroJ(r.GetDataemissao())}});
    // Each register's own columns go between the shared ones. A name in Proprios must not repeat a
    // shared column, or it would appear twice in the statement.
    valores.Parametros << Proprios;
    valores.Parametros << QPair<QString, QVariant>(QStringLiteral("NUMNOTAFISCAL"), r.GetNumnotafiscal())
                       << QPair<QString, QVariant>(QStringLiteral("SERIENOTAFISCAL"), r.GetSerienotafiscal())
                       << QPair<QString, QVariant>(QStringLiteral("CHAVEACESSO"), digitosRegistroJ(r.GetChaveacesso(), 44))
                       << QPair<QString, QVariant>(QStringLiteral("TIPODOC"), r.GetTipodoc());
    return valores;
}

// UPDATE OR INSERT of the columns the values name, matching the key.
QString gravacaoRegistroJ(const QString& Tabela, const TCondicaoSQL& Valores, const QString& Chave)
{
    QStringList colunas;
    QStringList parametros;
    // Column and placeholder are added in the same pass, which keeps the two lists aligned: ITEM
    // and CODPROD give "ITEM, CODPROD" and ":ITEM, :CODPROD".
    for (const auto& [nome, valor] : Valores.Parametros) {
        colunas << nome;
        parametros << QLatin1Char(':') + nome;
    }
    // A row equal in the MATCHING columns is updated, otherwise one is inserted, so the key
    // columns must be among the values. The ID is not among them: an update keeps it and an insert
    // leaves it to the database.
    return QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
        .arg(Tabela, colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")), Chave);
}

}  // namespace

// The table's key is the ID, yet the methods below find rows by branch, invoice number and series.
TEcf_registroj1Dao::TEcf_registroj1Dao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ECF_REGISTROJ1"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TEcf_registroj1> TEcf_registroj1Dao::RetornaRegistro(const QString& CodEmpresa,
                                                                     const QString& NumNotaFiscal,
                                                                     const QString& SerieNotaFiscal)
{
    return Primeiro(notaRegistroJ(CodEmpresa, NumNotaFiscal, SerieNotaFiscal));
}

// Writing the same invoice again replaces all the listed columns, so the record must come
// complete: a field left at its default overwrites the stored value. The customer's name is cut to
// 40 characters and the tax number to 14 digits.
bool TEcf_registroj1Dao::Gravar(const TEcf_registroj1& r)
{
    const TCondicaoSQL valores =
        valoresRegistroJ(r, {{QStringLiteral("SUBTOTAL"), r.GetSubtotal()},
                             {QStringLiteral("DESCSUBTOTAL"), r.GetDescsubtotal()},
                             {QStringLiteral("INDTIPODESC"), r.GetIndtipodesc()},
                             {QStringLiteral("ACRESCSUBTOTAL"), r.GetAcrescsubtotal()},
                             {QStringLiteral("INDTIPOACRESC"), r.GetIndtipoacresc()},
                             {QStringLiteral("VALORTOTLIQ"), r.GetValortotliq()},
                             {QStringLiteral("INDCANCELAMENTO"), r.GetIndcancelamento()},
                             {QStringLiteral("VALORCANCACRESC"), r.GetValorcancacresc()},
                             {QStringLiteral("ORDEMDESCACRESC"), r.GetOrdemdescacresc()},
                             {QStringLiteral("NOMECLIENTE"), r.GetNomecliente().left(40)},
                             {QStringLiteral("CGCCLIENTE"), digitosRegistroJ(r.GetCgccliente(), 14)}});
    Consulta(gravacaoRegistroJ(Tabela(), valores, QStringLiteral("CODEMPRESA, NUMNOTAFISCAL, SERIENOTAFISCAL")), valores)
        .ExecSQL();
    return true;
}

// Deletes from J1 alone; the invoice's items are removed through TEcf_registroj2Dao::Excluir. It
// answers true even when no row matched.
bool TEcf_registroj1Dao::Excluir(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                 const QString& SerieNotaFiscal)
{
    const TCondicaoSQL nota = notaRegistroJ(CodEmpresa, NumNotaFiscal, SerieNotaFiscal);
    Consulta(QStringLiteral("DELETE FROM ECF_REGISTROJ1 WHERE ") + nota.Texto, nota).ExecSQL();
    return true;
}

TEcf_registroj2Dao::TEcf_registroj2Dao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ECF_REGISTROJ2"), {QStringLiteral("ID")})
{
}

// ITEM is stored as given and is part of the key, so the caller must always use the same
// three-digit form: "1" and "001" would become two rows. The description is trimmed before the
// cut, so leading blanks use none of its 100 characters, and a unit "CAIXA" is kept as "CAI".
bool TEcf_registroj2Dao::Gravar(const TEcf_registroj2& r)
{
    const TCondicaoSQL valores =
        valoresRegistroJ(r, {{QStringLiteral("ITEM"), r.GetItem()},
                             {QStringLiteral("CODPROD"), r.GetCodprod()},
                             {QStringLiteral("DESCRICAO"), r.GetDescricao().trimmed().left(100)},
                             {QStringLiteral("QUANTIDADE"), r.GetQuantidade()},
                             {QStringLiteral("UNIDADE"), r.GetUnidade().left(3)},
                             {QStringLiteral("VALORUNIT"), r.GetValorunit()},
                             {QStringLiteral("DESCITEM"), r.GetDescitem()},
                             {QStringLiteral("ACRESCITEM"), r.GetAcrescitem()},
                             {QStringLiteral("VALORTOTLIQ"), r.GetValortotliq()},
                             {QStringLiteral("TOTALIZADORPARC"), r.GetTotalizadorparc()},
                             {QStringLiteral("CASASDECQUANT"), r.GetCasasdecquant()},
                             {QStringLiteral("CASASDECVALOR"), r.GetCasasdecvalor()}});
    // ITEM has to be in the key; without it the second item of an invoice would overwrite the
    // first.
    Consulta(gravacaoRegistroJ(Tabela(), valores, QStringLiteral("CODEMPRESA, NUMNOTAFISCAL, SERIENOTAFISCAL, ITEM")),
             valores)
        .ExecSQL();
    return true;
}

bool TEcf_registroj2Dao::Excluir(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                 const QString& SerieNotaFiscal, const QString& Item)
{
    TCondicaoSQL nota = notaRegistroJ(CodEmpresa, NumNotaFiscal, SerieNotaFiscal);
    QString sql = QStringLiteral("DELETE FROM ECF_REGISTROJ2 WHERE ") + nota.Texto;
    // An empty Item widens the deletion to all the items of the invoice, so a caller meaning a
    // single item must be sure to have its number. Condition and parameter are added together.
    if (!Item.isEmpty()) {
        sql += QStringLiteral(" AND ITEM = :ITEM");
        nota.Parametros.append({QStringLiteral("ITEM"), Item});
    }
    Consulta(sql, nota).ExecSQL();
    return true;
}

std::unique_ptr<TEcf_registroj2> TEcf_registroj2Dao::RetornaRegistro(const QString& CodEmpresa,
                                                                     const QString& NumNotaFiscal,
                                                                     const QString& SerieNotaFiscal,
                                                                     const QString& Item)
{
    TCondicaoSQL onde = notaRegistroJ(CodEmpresa, NumNotaFiscal, SerieNotaFiscal);
    // The item test is added here in every case, so an empty Item does not stand for the whole
    // invoice as it does in Excluir.
    onde.Texto += QStringLiteral(" AND ITEM = :ITEM");
    onde.Parametros.append({QStringLiteral("ITEM"), Item});
    return Primeiro(onde);
}

std::unique_ptr<TColEcf_registroj2> TEcf_registroj2Dao::RetornaRegistros(const QString& CodEmpresa,
                                                                         const QString& NumNotaFiscal,
                                                                         const QString& SerieNotaFiscal)
{
    auto lista = std::make_unique<TColEcf_registroj2>();
    // The condition asks for no order, so callers should not rely on the items coming sorted by
    // number.
    Acrescentar(*lista, notaRegistroJ(CodEmpresa, NumNotaFiscal, SerieNotaFiscal));
    // An invoice without items gives nullptr, so callers test the pointer before the count. The
    // std::move is required because a unique_ptr cannot be copied out of the conditional
    // expression.
    return lista->Count() > 0 ? std::move(lista) : nullptr;
}
