// The integration journal's side of the constraint data access: a journaled
// table carries three triggers, <table>_INC, _ALT and _EXC, that hand every
// insert, update and delete to the procedure PGRAVA_MVINTEGGERAL with the
// action letter, the table and up to ten key values (CHAVE0 to CHAVE9 of
// MVINTEGGERAL). When the maintenance code adds a column to such a table's
// primary key, the journal rows already written lack its value and the
// triggers pass the old key; AtualizarTriggersOffline repairs both. A new
// database has no journaled table: its journal stays off until an
// installation's tables get their triggers.
#include "core/esquema/constraint_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

#include <QSet>

namespace {

constexpr int kChavesJornal = 10;

const QString kChaveVaziaTrigger = QStringLiteral("\"\"");

// The ten key values a trigger passes: NEW. or OLD. and the key item, the
// empty string where the list has no usable item. Names go into the trigger
// text, so only plain identifiers are taken.
QStringList chavesDoTrigger(const QStringList& campos, const QString& registro)
{
    QStringList r;
    for (int i = 0; i < kChavesJornal; ++i) {
        const QString campo = campos.value(i).trimmed();
        r << (campo.isEmpty() ? kChaveVaziaTrigger : registro + db::nomeSql(campo));
    }
    return r;
}

QString chamadaJornal(int recuo, const QString& acao, const QString& tabela, const QStringList& chaves)
{
    return QString(recuo, QLatin1Char(' ')) + QStringLiteral("EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\"") + acao
        + QStringLiteral("\", \"") + tabela + QStringLiteral("\", ") + chaves.join(QStringLiteral(", "))
        + QStringLiteral("); ");
}

QString textoTrigger(const QString& tabela, const QString& sufixo, const QString& evento, const QStringList& corpo)
{
    QStringList linhas;
    linhas << QStringLiteral("CREATE TRIGGER ") + tabela + sufixo + QStringLiteral(" FOR ") + tabela
           << QStringLiteral("ACTIVE AFTER ") + evento + QStringLiteral(" POSITION 0") << QStringLiteral("AS")
           << QStringLiteral("BEGIN");
    linhas << corpo << QStringLiteral("END");
    return linhas.join(QLatin1Char('\r'));
}

QStringList corpoAlteracao(const QString& tabela, const QStringList& novos, const QStringList& velhos)
{
    static const QSet<QString> pedidos = {QStringLiteral("PEDIDOC"), QStringLiteral("PEDIDOI"),
                                          QStringLiteral("PEDIDOCCOMPL"), QStringLiteral("PEDIDOICOMPL")};
    const QString fim = QStringLiteral("    END").leftJustified(56, QLatin1Char(' '));
    if (tabela == QLatin1String("OCITENS"))
        return {chamadaJornal(4, QStringLiteral("E"), tabela, velhos), chamadaJornal(4, QStringLiteral("I"), tabela, novos)};
    if (pedidos.contains(tabela)) {
        // Rows marked "%" are being rewritten by the integration itself; a
        // change of customer first journals the removal of the old row.
        return {QStringLiteral("    IF ((OLD.FLAGINTEGRACAO <> \"%\") AND (NEW.FLAGINTEGRACAO <> \"%\")) THEN"),
                QStringLiteral("       BEGIN").leftJustified(57, QLatin1Char(' ')),
                QStringLiteral("       IF ( OLD.CODCLIENTE <> NEW.CODCLIENTE ) THEN      "),
                chamadaJornal(10, QStringLiteral("E"), tabela, velhos),
                chamadaJornal(7, QStringLiteral("A"), tabela, novos),
                fim};
    }
    if (tabela == QLatin1String("MVGERAL")) {
        // TURNO "%" marks the stock reprocessing's own updates; a change of
        // agent first journals the removal of the old movement.
        return {QStringLiteral("    IF ((OLD.TURNO <> \"%\") AND (NEW.TURNO <> \"%\")) THEN "),
                QStringLiteral("       BEGIN").leftJustified(56, QLatin1Char(' ')),
                QStringLiteral("       IF (OLD.CODIGOAGENTE <> NEW.CODIGOAGENTE) THEN   "),
                QStringLiteral("          EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\"E\", \"MVGERAL\", OLD.CODEMPRESA, "
                               "OLD.CODPROD, OLD.CODGRADE, OLD.DT_MOVIMENTO, OLD.TIPOAGENTE, OLD.CODIGOAGENTE, "
                               "OLD.TIPOMOV, OLD.DOCUMENTO, OLD.ID_ITEM,\"\"); "),
                chamadaJornal(7, QStringLiteral("A"), tabela, novos),
                fim};
    }
    return {chamadaJornal(4, QStringLiteral("A"), tabela, novos)};
}

void executarDdlJornal(TSQLConnection* conexao, const QString& sql)
{
    TSQLQuery q(conexao);
    q.SQL() << sql;
    q.ExecSQL();
}

}  // namespace

bool TConstraintDao::ExisteTrigger(const QString& Trigger, const QString& Tabela)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Count(*) As Existe from Rdb$Triggers")
            << QStringLiteral("where Rdb$Trigger_name = :TRIGGER and Rdb$Relation_name = :TABELA and Rdb$Flags = 1");
    q.ParamByName(QStringLiteral("TRIGGER")).SetAsString(Trigger.toUpper());
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    q.Open();
    const bool existe = q.FieldByName(QStringLiteral("EXISTE")).AsInteger() > 0;
    q.Close();
    return existe;
}

void TConstraintDao::AtualizarTriggersOffline(const QString& Tabela, const QString& Campos)
{
    const QString tabela = Tabela.toUpper();
    for (const char* sufixo : {"_INC", "_ALT", "_EXC"})
        if (!ExisteTrigger(tabela + QLatin1String(sufixo), tabela))
            return;  // the table is not journaled
    if (Campos.trimmed().isEmpty())
        return;
    QStringList lista;
    for (const QString& c : Campos.split(QLatin1Char(',')))
        lista << c.trimmed();

    // N: the items that are columns of the table outside its primary key.
    TSQLQuery q(conexao_);
    QStringList marcadores;
    for (int i = 0; i < lista.size(); ++i)
        marcadores << QStringLiteral(":C%1").arg(i);
    q.SQL() << QStringLiteral("SELECT TRIM(F.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS F")
            << QStringLiteral("WHERE F.RDB$RELATION_NAME = :TABELA")
            << QStringLiteral("  AND F.RDB$FIELD_NAME IN (") + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')')
            << QStringLiteral("  AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS R")
            << QStringLiteral("                   JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = R.RDB$INDEX_NAME")
            << QStringLiteral("                  WHERE R.RDB$RELATION_NAME = F.RDB$RELATION_NAME")
            << QStringLiteral("                    AND R.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
            << QStringLiteral("                    AND S.RDB$FIELD_NAME = F.RDB$FIELD_NAME)");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela);
    for (int i = 0; i < lista.size(); ++i)
        q.ParamByName(QStringLiteral("C%1").arg(i)).SetAsString(lista[i].toUpper());
    QSet<QString> foraDaChave;
    for (q.Open(); !q.Eof(); q.Next())
        foraDaChave << q.FieldByName(QStringLiteral("CAMPO")).AsString();
    q.Close();

    QStringList novos, p;
    for (const QString& c : lista)
        (foraDaChave.contains(c.toUpper()) ? novos : p) << c;
    if (novos.isEmpty() || novos.size() > kChavesJornal)
        return;
    for (const QString& campo : std::as_const(novos)) {
        // The journal has ten key slots; a column beyond them has none to fill.
        const int posicao = static_cast<int>(lista.indexOf(campo));
        if (posicao < kChavesJornal)
            PreencherChaveJornal(posicao, tabela, p, campo);
    }
    RecriarTriggersOffline(tabela, lista);
}

void TConstraintDao::PreencherChaveJornal(int Posicao, const QString& Tabela, const QStringList& P,
                                          const QString& Campo)
{
    const QString n = QString::number(Posicao);
    const qsizetype chaves = std::min<qsizetype>(P.size(), kChavesJornal);

    TSQLQuery jornal(conexao_);
    jornal.SQL() << QStringLiteral(" SELECT * FROM MVINTEGGERAL WHERE MVINTEGGERAL.Tabela = :Tabela ");
    jornal.ParamByName(QStringLiteral("Tabela")).SetAsString(Tabela);

    TSQLQuery atualiza(conexao_);
    atualiza.SQL() << QStringLiteral("Update MvIntegGeral Set MvIntegGeral.Chave") + n + QStringLiteral(" = :ValorDefault ")
                   << QStringLiteral("Where Tabela = :Tabela ")
                   << QStringLiteral("  And (MvIntegGeral.Chave") + n + QStringLiteral(" = '' Or MvIntegGeral.Chave") + n
                          + QStringLiteral(" Is Null) ");
    for (qsizetype i = 0; i < chaves; ++i)
        atualiza.SQL() << QStringLiteral(" AND (CHAVE%1 = :CHAVE%1) ").arg(i);

    for (jornal.Open(); !jornal.Eof(); jornal.Next()) {
        QStringList valores;
        for (int i = 0; i < kChavesJornal; ++i)
            valores << jornal.FieldByName(QStringLiteral("CHAVE%1").arg(i)).AsString();
        // The table row with the same primary key as the journal row.
        TCondicaoSQL condicao(QStringLiteral(" 1 = 1"));
        for (qsizetype i = 0; i < chaves; ++i) {
            condicao.Texto += QStringLiteral(" AND %1 = :K%2").arg(db::nomeSql(P[i])).arg(i);
            condicao.Parametros.append({QStringLiteral("K%1").arg(i), valores[i]});
        }
        QString valor;
        ValorCampoOuPadrao(Campo, Tabela, valor, condicao);
        for (qsizetype i = 0; i < chaves; ++i)
            atualiza.ParamByName(QStringLiteral("CHAVE%1").arg(i)).SetAsString(valores[i]);
        atualiza.ParamByName(QStringLiteral("ValorDefault")).SetAsString(valor);
        atualiza.ParamByName(QStringLiteral("Tabela")).SetAsString(Tabela);
        atualiza.ExecSQL();
    }
    jornal.Close();
}

void TConstraintDao::ValorCampoOuPadrao(const QString& Campo, const QString& Tabela, QString& Valor,
                                        const TCondicaoSQL& Where)
{
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(" Select ") + db::nomeSql(Campo) + QStringLiteral(" as Valor from ")
                + db::nomeSql(Tabela) + QStringLiteral(" Where ") + Where.Texto;
        for (const auto& [nome, valor] : Where.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        const QString texto = q.Eof() ? QString() : q.FieldByName(QStringLiteral("VALOR")).AsString();
        q.Close();
        if (!texto.isEmpty()) {
            Valor = texto.toUpper().remove(QLatin1Char('\''));
            return;
        }
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select r.RDB$DEFAULT_SOURCE AS ValorDefault From rdb$relation_fields r")
            << QStringLiteral("Where r.rdb$relation_name = :NomeTabela and r.rdb$field_name = :NomeCampo");
    q.ParamByName(QStringLiteral("NomeTabela")).SetAsString(Tabela.toUpper());
    q.ParamByName(QStringLiteral("NomeCampo")).SetAsString(Campo.toUpper());
    q.Open();
    const QString padrao = q.Eof() ? QString() : q.FieldByName(QStringLiteral("VALORDEFAULT")).AsString();
    q.Close();
    Valor = padrao.toUpper().remove(QStringLiteral("DEFAULT")).trimmed().remove(QLatin1Char('\''));
}

bool TConstraintDao::RecriarTriggersOffline(const QString& Tabela, const QStringList& Campos)
{
    const QString tabela = db::nomeSql(Tabela.toUpper());
    // Every text is built before anything is dropped, so a name that cannot
    // go into a trigger leaves the old triggers in place.
    const QStringList novos = chavesDoTrigger(Campos, QStringLiteral("NEW."));
    if (novos == QStringList(QList<QString>(kChavesJornal, kChaveVaziaTrigger)))
        return false;
    const QStringList velhos = chavesDoTrigger(Campos, QStringLiteral("OLD."));
    const QStringList criar = {
        textoTrigger(tabela, QStringLiteral("_INC"), QStringLiteral("INSERT"), {chamadaJornal(4, QStringLiteral("I"), tabela, novos)}),
        textoTrigger(tabela, QStringLiteral("_ALT"), QStringLiteral("UPDATE"), corpoAlteracao(tabela, novos, velhos)),
        textoTrigger(tabela, QStringLiteral("_EXC"), QStringLiteral("DELETE"), {chamadaJornal(4, QStringLiteral("E"), tabela, velhos)}),
    };
    try {
        for (const char* sufixo : {"_INC", "_ALT", "_EXC"})
            executarDdlJornal(conexao_, QStringLiteral("DROP TRIGGER ") + tabela + QLatin1String(sufixo));
        for (const QString& texto : criar)
            executarDdlJornal(conexao_, texto);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao atualizar as triggers do offline para a tabela ") + tabela
                        + QStringLiteral(":\r") + MensagemDe(e));
    }
    return true;
}
