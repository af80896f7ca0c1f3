/*
 * Reads and writes the contacts through the model helpers of TDaoModelo, with its own SQL where a
 * read or an update needs it. The two recipient lists work differently: the NF-e one filters in
 * the database, the slip one loads the contacts through RetornaContatos and filters in memory.
 * GravaEmailPrincipal tries an update first and falls back on InsereContato. Nothing here commits,
 * so the caller's transaction decides whether a write lasts.
 */
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"

#include "core/db/sql_query.h"

namespace {

const QString kNomeEmailPrincipal = QStringLiteral("Email Principal");

TCondicaoSQL doCliente(const QString& CodCliente)
{
    return TCondicaoSQL(QStringLiteral("CODCLIENTE = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), CodCliente}});
}

}  // namespace

TClientecontatosDao::TClientecontatosDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLIENTECONTATOS"), {QStringLiteral("CODCLIENTE"),
                                                              QStringLiteral("CODCLIENTECONTATOS")})
{
}

void TClientecontatosDao::RetornaSQLContatos(QString& Sql)
{
    Sql = QStringLiteral("SELECT CODCLIENTE, CONTATO, DEPARTAMENTO, TELEFONE, EMAIL, FAX, ENVIAREMAILNFE, "
                         "CODCLIENTECONTATOS, ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, ENVIAREMAILBOLETO "
                         "FROM CLIENTECONTATOS WHERE CODCLIENTE = :CODCLIENTE");
}

std::unique_ptr<TColClientecontatos> TClientecontatosDao::RetornaContatos(const QString& CodCliente)
{
    QString sql;
    RetornaSQLContatos(sql);
    auto lista = std::make_unique<TColClientecontatos>();
    // The service-order switch is not part of this read: it stays 0.
    TSQLQuery& q = Consulta(sql, TCondicaoSQL({}, {{QStringLiteral("CODCLIENTE"), CodCliente}}));
    // Ignorar is needed because the model has a column that this select leaves out.
    Acrescentar(*lista, q, db::ColunaAusente::Ignorar);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColClientecontatos> TClientecontatosDao::ContatosDoCliente(const QString& CodCliente)
{
    auto lista = std::make_unique<TColClientecontatos>();
    if (Acrescentar(*lista, doCliente(CodCliente)) == 0)
        return nullptr;
    return lista;
}

bool TClientecontatosDao::LigadoNoTexto(const QString& Valor)
{
    const QString v = Valor.trimmed();
    // The comparison is exact after trimming: " S" and "1 " are on, while "s", "N", "0" and an
    // empty text are off.
    return v == QLatin1String("S") || v == QLatin1String("1");
}

QString TClientecontatosDao::CondicaoLigado(const QString& Coluna)
{
    // Must accept the same values as LigadoNoTexto, or a contact shown as on would be missed by
    // the NF-e read. ENVIAREMAILNFE gives "ENVIAREMAILNFE IN ('S', '1')".
    return Coluna + QStringLiteral(" IN ('S', '1')");
}

QStringList TClientecontatosDao::RetornaEmailsNFe(const QString& CodCliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT EMAIL FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE AND ")
                                + CondicaoLigado(QStringLiteral("ENVIAREMAILNFE"))
                                + QStringLiteral(" ORDER BY CODCLIENTECONTATOS"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODCLIENTE"), CodCliente}}));
    q.Open();
    QStringList emails;
    for (; !q.Eof(); q.Next())
        if (const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed(); !email.isEmpty())
            emails << email;
    q.Close();
    return emails;
}

QStringList TClientecontatosDao::EmailsBoleto(const QString& CodCliente)
{
    QStringList emails;
    // A customer without contacts gives nullptr here, which skips the loop and leaves the list
    // empty. A contact with the switch on but no address still adds its empty text.
    if (const auto contatos = RetornaContatos(CodCliente))
        for (int i = 0; i < contatos->Count(); ++i)
            if (const TClientecontatos* c = contatos->GetItem(i); c->GetEnviaremailboleto() == 1)
                emails << c->GetEmail();
    return emails;
}

int TClientecontatosDao::ExcluiContatos(const QString& CodCliente)
{
    // The blank model only satisfies the call; the condition alone picks the rows.
    TClientecontatos nenhum;
    return ExcluirModelo(&nenhum, doCliente(CodCliente));
}

void TClientecontatosDao::InsereContato(TClientecontatos& Contato)
{
    InserirModelo(&Contato, QStringLiteral("CODCLIENTECONTATOS"));
}

bool TClientecontatosDao::GravaEmailPrincipal(const QString& CodCliente, const QString& Email)
{
    // The pattern finds "E-mail principal" as well as "EMAIL PRINCIPAL", and every row found gets
    // the same address. The name written back matches the pattern too, so the next call updates
    // the row instead of inserting a second one.
    TSQLQuery& q =
        Consulta(QStringLiteral("UPDATE CLIENTECONTATOS SET CODCLIENTE = :CODCLIENTE, CONTATO = :CONTATO, "
                                "EMAIL = :EMAIL, ENVIAREMAILNFE = 'S', ENVIAREMAILORCAMENTO = 'S', "
                                "ENVIAREMAILPDV = 'S', ENVIAREMAILBOLETO = 1, ENVIAREMAILOS = 1 "
                                "WHERE CODCLIENTE = :CODCLIENTE AND UPPER(CONTATO) LIKE '%MAIL PRINCIPAL%'"),
                 TCondicaoSQL({}, {{QStringLiteral("CODCLIENTE"), CodCliente},
                                   {QStringLiteral("CONTATO"), kNomeEmailPrincipal},
                                   {QStringLiteral("EMAIL"), Email}}));
    q.ExecSQL();
    if (q.RowsAffected() > 0)
        return true;
    // No row matched, so one is built with the values the UPDATE sets. A switch added to one of
    // the two paths must be added to the other.
    TClientecontatos principal;
    principal.SetCodcliente(CodCliente);
    principal.SetContato(kNomeEmailPrincipal);
    principal.SetEmail(Email);
    principal.SetEnviaremailnfe(QStringLiteral("S"));
    principal.SetEnviaremailorcamento(QStringLiteral("S"));
    principal.SetEnviaremailpdv(QStringLiteral("S"));
    principal.SetEnviaremailboleto(1);
    principal.SetEnviaremailos(1);
    InsereContato(principal);
    return false;
}
