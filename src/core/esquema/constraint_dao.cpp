/*
 * Reads primary keys from Firebird's system tables and adds or drops constraints with ALTER TABLE.
 * Lookups bind the upper-cased name as a parameter, while the DDL statements carry their names in
 * the text, passed through db::nomeSql first. Excluir asks Existe before it drops anything, and
 * Adicionar takes the words for the constraint kind from NomeTipo. A failure in one of the queries
 * leaves through relancarConstraint, so the caller sees the operation's own text, a carriage
 * return and then the cause. There are no transaction calls here.
 */
#include "core/esquema/constraint_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

namespace {

// A failure raised again with the helper's text before the cause; database
// errors keep their codes.
[[noreturn]] void relancarConstraint(const QString& Texto, const std::exception& e)
{
    // The richer type is tested first: throwing the plain Exception for both cases would drop the
    // SQL codes and the statement that a caller may inspect.
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e))
        throw db::EDatabaseError(Texto + QLatin1Char('\r') + d->Message(), d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(Texto + QLatin1Char('\r') + MensagemDe(e));
}

}  // namespace

void TConstraint::AdicionarCampo(const QString& Campo)
{
    // The upper-casing comes before the test, so "codprod" and "CODPROD" are one column, which
    // keeps the position of its first appearance.
    const QString nome = Campo.toUpper();
    if (!fields.contains(nome))
        fields << nome;
}

QString TConstraintDao::NomeTipo(TTipoConstraint Tipo)
{
    switch (Tipo) {
    case tcPrimaryKey:
        return QStringLiteral("PRIMARY KEY");
    case tcForeignKey:
        return QStringLiteral("FOREIGN KEY");
    case tcUnique:
        return QStringLiteral("UNIQUE");
    case tcCheck:
        return QStringLiteral("CHECK");
    case tcNotNull:
        return QStringLiteral("NOT NULL");
    // Takes tcIndefinido and also any number cast to the enum that has no case above.
    default:
        throw Exception(QStringLiteral("Tipo de constraint não definido."));
    }
}

// The query looks for a PRIMARY KEY whatever Tipo says; Tipo only labels the returned object, so
// the columns of a key can be read in order to build another kind of constraint.
std::unique_ptr<TConstraint> TConstraintDao::RetornarChavePrimaria(const QString& Tabela, TTipoConstraint Tipo)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("select r.rdb$index_name as indice, i.rdb$field_name as campo")
                << QStringLiteral("  from rdb$relation_constraints r, rdb$index_segments i")
                << QStringLiteral(" where r.rdb$relation_name = :TABELA")
                << QStringLiteral("   and r.rdb$constraint_type = 'PRIMARY KEY'")
                << QStringLiteral("   and r.rdb$index_name = i.rdb$index_name")
                << QStringLiteral(" order by i.rdb$field_position");
        q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto chave = std::make_unique<TConstraint>(Tipo);
        // This is the index name, which can differ from the constraint name that Existe and
        // Excluir work with. Catalogue names come padded with blanks, hence the trim.
        chave->name = q.FieldByName(QStringLiteral("INDICE")).AsString().trimmed();
        // One row comes per key column, each repeating the index name: a key of two columns gives
        // two rows, and the order by keeps fields in key order.
        for (; !q.Eof(); q.Next())
            chave->AdicionarCampo(q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed());
        return chave;
    } catch (const std::exception& e) {
        relancarConstraint(QStringLiteral("Erro ao obter constraint da tabela %1.").arg(Tabela), e);
    }
}

void TConstraintDao::Adicionar(const QString& Tabela, const QString& Nome, TTipoConstraint Tipo,
                               const QString& Campos)
{
    // Resolved outside the try because the handler needs the text too; an undefined kind therefore
    // raises NomeTipo's message without the prefix.
    const QString tipo = NomeTipo(Tipo);
    try {
        // DDL takes no parameters: every name must be a plain identifier.
        QStringList campos;
        // "a, b" becomes "A,B". An empty Campos still yields one empty item, which goes to
        // db::nomeSql like the others.
        for (const QString& c : Campos.split(QLatin1Char(',')))
            campos << db::nomeSql(c.trimmed().toUpper());
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3 (%4) ")
                       .arg(db::nomeSql(Tabela.toUpper()), db::nomeSql(Nome.toUpper()), tipo,
                            campos.join(QLatin1Char(',')));
        q.ExecSQL();
    } catch (const std::exception& e) {
        relancarConstraint(QStringLiteral("Erro ao adicionar %1 %2 na tabela %3").arg(tipo, Nome, Tabela), e);
    }
}

bool TConstraintDao::Existe(const QString& Nome)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "SELECT count(*) as qtd FROM rdb$relation_constraints WHERE rdb$constraint_name = :NOME");
        q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome.toUpper());
        q.Open();
        // A count without grouping returns a row even when nothing matches, so no test for an
        // empty result is needed.
        return q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    } catch (const std::exception& e) {
        relancarConstraint(QStringLiteral("Erro ao pesquisar existência da PK ") + Nome + QLatin1Char('.'), e);
    }
}

void TConstraintDao::Excluir(const QString& Tabela, const QString& Nome)
{
    try {
        // The check goes by name alone, not by table. An error raised inside Existe gets its text
        // there and a second prefix from the handler below.
        if (!Existe(Nome))
            return;
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                       .arg(db::nomeSql(Tabela.toUpper()), db::nomeSql(Nome.toUpper()));
        q.ExecSQL();
    } catch (const std::exception& e) {
        relancarConstraint(QStringLiteral("Não foi possível deletar constraint %1 da tabela %2.").arg(Nome, Tabela), e);
    }
}
