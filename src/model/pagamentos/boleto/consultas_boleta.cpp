/*
 * Runs the reads behind slip printing and leaves most of the results open in a query of the
 * caller's, who then reads the columns by name. Values travel as bound parameters; only lists of
 * situations and the branch part of generator names are placed in the SQL text, so those must be
 * checked or come from the program itself. Apart from AbreDocumentos, the methods that open a
 * caller's query add to its text without clearing it and so need a fresh one.
 */
#include "model/pagamentos/boleto/consultas_boleta.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QList>
#include <QPair>

void TConsultasBoleta::AbreCliente(TSQLQuery& Cliente, const QString& CodCliente)
{
    Cliente.SQL() << QStringLiteral("Select * From Cliente Where CodCliente = :PCodCliente");
    Cliente.ParamByName(QStringLiteral("PCodCliente")).SetAsString(CodCliente);
    Cliente.Open();
}

void TConsultasBoleta::LeCidade(const QString& CodCidade, QString& Cidade, QString& Estado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" Select Cidade, Estado From Cidades Where CodCidade = :PCodCidade ");
    q.ParamByName(QStringLiteral("PCodCidade")).SetAsString(CodCidade);
    q.Open();
    // Both outputs are overwritten in either case, so that the city of an earlier customer cannot
    // remain in them.
    Cidade = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Cidade")).AsString();
    Estado = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Estado")).AsString();
}

int TConsultasBoleta::ProximoNossoNumeroHsbc(const QString& CodEmpresa)
{
    TSQLQuery g(conexao_);
    // A generator moves outside transaction control: a rollback leaves a gap and does not hand the
    // number out again. Its name cannot be a parameter, so the caller has to check the branch code
    // before it is placed in the text.
    g.SQL() << QStringLiteral("Select Gen_ID (G_NNUMEROHSBC%1,1) NossoNumero From RDB$DATABASE").arg(CodEmpresa);
    g.Open();
    return g.FieldByName(QStringLiteral("NossoNumero")).AsInteger();
}

int TConsultasBoleta::NossoNumeroHsbcAtual(const QString& CodEmpresa)
{
    TSQLQuery g(conexao_);
    // A step of 0 reads the generator without using up a number.
    g.SQL() << QStringLiteral("Select Gen_ID (G_NNUMEROHSBC%1,0) NossoNumero From RDB$DATABASE").arg(CodEmpresa);
    g.Open();
    return g.FieldByName(QStringLiteral("NossoNumero")).AsInteger();
}

bool TConsultasBoleta::AbreDocumentos(TSQLQuery& Documentos, const QString& Situacoes, const QString& CodEmpresa,
                                      const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto)
{
    QString sql = QStringLiteral("Select * From DocuRec Where Situacao In ") + Situacoes;
    const QList<QPair<QString, QString>> filtros{{QStringLiteral("CodEmpresa"), CodEmpresa},
                                                 {QStringLiteral("CodCliente"), CodCliente},
                                                 {QStringLiteral("TipoDocto"), TipoDocto},
                                                 {QStringLiteral("CodDocto"), CodDocto}};
    // Text and parameters are built from the same list with the same test for empty values, so
    // each parameter named in the SQL gets its value. With only branch and code given, the filter
    // is CodEmpresa = :PCodEmpresa And CodDocto Like :PCodDocto.
    for (const auto& [coluna, valor] : filtros) {
        if (valor.isEmpty())
            continue;
        // Like lets one call take several documents: 1234% matches every code that begins with
        // 1234, while a code without wildcards matches just itself.
        sql += coluna == QLatin1String("CodDocto") ? QStringLiteral(" And CodDocto Like :PCodDocto")
                                                   : QStringLiteral(" And %1 = :P%1").arg(coluna);
    }
    Documentos.SQL().clear();
    Documentos.SQL() << sql;
    for (const auto& [coluna, valor] : filtros)
        if (!valor.isEmpty())
            Documentos.ParamByName(QStringLiteral("P") + coluna).SetAsString(valor);
    Documentos.Open();
    return !Documentos.IsEmpty();
}

void TConsultasBoleta::AbreParcelas(TSQLQuery& Parcelas, const QString& Situacoes, const QString& NumOrd)
{
    // The order matters to the caller, which counts the rows to find the position of an
    // installment.
    Parcelas.SQL() << QStringLiteral("Select CodEmpresa, TipoDocto, CodDocto, ValorDocto From DocuRec Where "
                                     "NumOrd = :PNumOrd and Situacao In ") +
                          Situacoes + QStringLiteral(" Order By CodDocto");
    Parcelas.ParamByName(QStringLiteral("PNumOrd")).SetAsString(NumOrd);
    Parcelas.Open();
}

void TConsultasBoleta::AbreMoeda(TSQLQuery& Moeda, const QString& CodMoeda)
{
    Moeda.SQL() << QStringLiteral(" Select Simbolo From IdenMoe Where CodMoeda = :PCodMoeda");
    Moeda.ParamByName(QStringLiteral("PCodMoeda")).SetAsString(CodMoeda);
    Moeda.Open();
}

void TConsultasBoleta::AbreFilial(TSQLQuery& Filiais, const QString& CodEmpresa)
{
    Filiais.SQL() << QStringLiteral("Select RazaoSocial, Endereco, Numero From Filiais Where CodEmpresa = :PCodEmpresa");
    Filiais.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    Filiais.Open();
}

bool TConsultasBoleta::CarteiraComRegistro(const QString& Carteira)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" Select ComRegis From Carteir Where CodCart = :PCodCart");
    q.ParamByName(QStringLiteral("PCodCart")).SetAsString(Carteira);
    q.Open();
    // A portfolio without a row counts as registered collection; one with a row does so only when
    // the mark is exactly S.
    return q.IsEmpty() || q.FieldByName(QStringLiteral("ComRegis")).AsString() == QLatin1String("S");
}

void TConsultasBoleta::AbreClienteDaNota(TSQLQuery& Nota, const QString& CodEmpresa, const QString& NumNf,
                                         const QString& Serie)
{
    // The inner join gives no row when either the invoice or its customer is missing, so the
    // caller has one empty case to handle.
    Nota.SQL() << QStringLiteral("Select C.CodCliente, C.Nome, C.Contato, C.Email From NfSaidC N Join Cliente C On "
                                 "C.CodCliente = N.CodCliente Where N.CodEmpresa = :PCodEmpresa and N.NumNf = :PNumNf "
                                 "and N.Serie = :PSerie");
    Nota.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    Nota.ParamByName(QStringLiteral("PNumNf")).SetAsString(NumNf);
    Nota.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    Nota.Open();
}

