#include "core/esquema/campo_util.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/funcoes/excecao.h"

namespace {

bool campoNumerico(int Tipo)
{
    return Tipo == 1 || Tipo == 2;
}

// Padrao as it goes into DDL, where a value cannot be a parameter: an SQL
// string for text and dates, a number for the numeric types.
QString literalPadraoCampo(const QString& Padrao, int Tipo)
{
    if (!campoNumerico(Tipo))
        return db::literalSql(Padrao);
    bool ok = false;
    const double n = Padrao.trimmed().toDouble(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Valor padrão inválido para coluna numérica: %1").arg(Padrao));
    return QString::number(n, 'g', 17);
}

// A change of structure takes effect only when committed: the statement
// after it (the NULLs filled with the default, a further change of the same
// column) cannot see it before. So every statement commits on its own, and
// none is run while the caller's transaction is open, which would otherwise
// be committed half-way for it.
void recusarDentroDeTransacao(TSQLConnection* Conexao, const QString& Tabela)
{
    if (Conexao && Conexao->InTransaction())
        throw Exception(
            QStringLiteral("A estrutura da tabela %1 não pode ser alterada dentro de uma transação em andamento.")
                .arg(Tabela));
}

// One statement in a transaction of its own, started and committed around it.
void executarAlteracaoCampo(TSQLConnection* Conexao, const QString& Sql, const QVariant& Valor = {})
{
    PIniciaTransacao(Conexao, 1);
    try {
        TConsultasCatalogo::ExecutaAlteracao(Conexao, Sql, Valor);
        PConfirmaTransacao(Conexao, 1);
    } catch (...) {
        PCancelaTransacao(Conexao, 1);
        throw;
    }
}

// Step shared by adding and changing: NULLs of the column take Padrao.
void preencherNulosCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo, const QString& Padrao,
                    int Tipo)
{
    QVariant valor = Padrao;
    if (campoNumerico(Tipo))
        valor = Padrao.trimmed().toDouble();
    executarAlteracaoCampo(Conexao, TConsultasCatalogo::SqlPreencheNulos(Tabela, Campo), valor);
}

}  // namespace

QString TTipoDominio::NomeTipo(int Tipo, int Tamanho)
{
    switch (Tipo) {
    case 0:
        return QStringLiteral("varchar(%1)").arg(Tamanho);
    case 1:
        return QStringLiteral("integer");
    case 2:
        return QStringLiteral("double precision");
    case 3:
        return QStringLiteral("date");
    case 4:
        return QStringLiteral("blob");
    case 5:
        return QStringLiteral("char(%1)").arg(Tamanho);
    default:
        return {};
    }
}

bool TCampoUtil::ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    return TConsultasCatalogo::ExisteCampo(Conexao, Tabela, Campo);
}

void TCampoUtil::AdicionarCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Padrao,
                                bool AceitaNulo, int Tamanho, int Tipo, const QString& Campo)
{
    const QString tabela = db::nomeSql(Tabela);
    const QString campo = db::nomeSql(Campo);
    recusarDentroDeTransacao(Conexao, tabela);
    QString padrao;
    if (!Padrao.isEmpty() && Tipo != 4)
        padrao = QStringLiteral(" default %1 ").arg(literalPadraoCampo(Padrao, Tipo));
    const QString nulo = AceitaNulo ? QString() : QStringLiteral("not null");
    executarAlteracaoCampo(Conexao, TConsultasCatalogo::SqlAdicionaCampo(tabela, campo,
                                                                         TTipoDominio::NomeTipo(Tipo, Tamanho), padrao, nulo));
    if (!Padrao.isEmpty())
        preencherNulosCampo(Conexao, tabela, campo, Padrao, Tipo);
}

void TCampoUtil::AlterarCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Padrao,
                              bool AceitaNulo, int Tamanho, int Tipo, const QString& Campo)
{
    const QString tabela = db::nomeSql(Tabela);
    const QString campo = db::nomeSql(Campo);
    recusarDentroDeTransacao(Conexao, tabela);
    if (campoNumerico(Tipo) && !Padrao.isEmpty())
        literalPadraoCampo(Padrao, Tipo);  // refuses a default that is no number before anything changes

    // The catalogue keeps names in upper case.
    const int flag = TConsultasCatalogo::FlagNuloCampo(Conexao, Tabela, Campo);

    // Firebird 3 changes nullability by DDL only. A column that must refuse
    // NULLs gets NOT NULL after its NULLs have taken the default, since the
    // server refuses NOT NULL while a NULL is left.
    if (AceitaNulo && flag != 0)
        executarAlteracaoCampo(Conexao, TConsultasCatalogo::SqlLiberaNulo(tabela, campo));
    executarAlteracaoCampo(Conexao, TConsultasCatalogo::SqlTipoCampo(tabela, campo, TTipoDominio::NomeTipo(Tipo, Tamanho)));
    if (!Padrao.isEmpty())
        preencherNulosCampo(Conexao, tabela, campo, Padrao, Tipo);
    if (!AceitaNulo && flag != 1)
        executarAlteracaoCampo(Conexao, TConsultasCatalogo::SqlExigeValor(tabela, campo));
}

std::unique_ptr<TSQLQuery> TCampoUtil::CriarQuery(TSQLConnection* Conexao, const QString& SQL)
{
    auto q = std::make_unique<TSQLQuery>(Conexao);
    if (!SQL.isEmpty())
        q->SQL() << SQL;
    return q;
}
