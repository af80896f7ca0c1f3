#include "dbupgrade/reconstrucao_chave_pedidos.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "dbupgrade/construtor_banco.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

#include <QFile>
#include <QStringList>

using namespace atualiza_bd;

namespace {

const QStringList kChavePedidoI = {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"),
                                   QStringLiteral("CODPEDIDO"),  QStringLiteral("CODPROD"),
                                   QStringLiteral("CODGRADE"),   QStringLiteral("SEQUENCIA")};
const QStringList kChavePedidoC = {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"),
                                   QStringLiteral("CODPEDIDO")};

// The numbering trigger has one text, the one new databases are built with.
const QString kArquivoTriggerSequencia = QStringLiteral(":/schema/objetos/74_pedidoi_bi0.sql");

// What the upgrade screen's error table holds of each text.
constexpr int kTamanhoTabErro = 100;

QStringList comandosTriggerSequencia()
{
    QFile arquivo(kArquivoTriggerSequencia);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Arquivo do esquema não encontrado: ") + kArquivoTriggerSequencia);
    return ComandosDoArquivoSql(QString::fromUtf8(arquivo.readAll()));
}

// The key columns the table has now: those of its key when it carries the
// key under the expected name, none otherwise.
QStringList camposChaveAtual(TUtilsAtualizaBD& atualizador, const QString& tabela)
{
    if (!FExisteChavePrimaria(tabela))
        return {};
    return atualizador.FRetornaCamposIndice(QStringLiteral("PK_") + tabela);
}

// Puts the integration switch back as it was found; in the upgrader's
// transaction, committed, reported under its own label like any statement
// of the rebuild.
void restaurarIntegracao(TUtilsAtualizaBD& atualizador, int valor)
{
    TSQLQuery q(atualizador.Conexao());
    try {
        q.SQL() << "UPDATE PARATLM SET INTEGGERAL = :INTEGGERAL";
        q.ParamByName("INTEGGERAL").SetAsInteger(valor);
        atualizador.PIniciaTransacao(1);
        q.ExecSQL();
        q.Close();
        atualizador.PConfirmaTransacao(1);
    } catch (const std::exception& e) {
        atualizador.FRegistraErro(QStringLiteral("Não foi possível reativar a integração. Marque novamente as "
                                                 "tabelas PedidoC e PedidoI para a integração offline."),
                                  kExcecao + MensagemDe(e));
        throw;
    }
}

}  // namespace

void PAtualizaChavesPedidoItens(TUtilsAtualizaBD& Atualizador)
{
    Atualizador.fbAtualizaEstruturaCampo(QStringLiteral("PEDIDOI"), QStringLiteral("SEQUENCIA"),
                                         QStringLiteral("INTEIRO"), QString(), QString(), false, QString(), QString());

    for (const QString& comando : comandosTriggerSequencia())
        Atualizador.fbExecutaSQL(comando, QStringLiteral("Criação da trigger do campo Sequencia PedidoI"), false);

    // The offline integration must not journal the rows while their keys
    // change; the value found is put back at the end.
    if (!Atualizador.FVerificaExistencia(QStringLiteral("INTEGGERAL"), QStringLiteral("PARATLM"), verificacao::Campo))
        Atualizador.fbAtualizaEstruturaCampoPadrao(QStringLiteral("PARATLM"), QStringLiteral("INTEGGERAL"),
                                                   QStringLiteral("INTEIRO"), QString(), QStringLiteral("0"),
                                                   QString(), QString());
    QString integracao;
    Atualizador.FRetornaValorCampo(QStringLiteral("PARATLM"), QStringLiteral("INTEGGERAL"), QString(), integracao);
    const int integracaoAnterior = integracao.trimmed().isEmpty() ? 1 : integracao.trimmed().toInt();

    Atualizador.fbExecutaSQL(QStringLiteral("UPDATE PARATLM SET INTEGGERAL = 1"),
                             QStringLiteral("Ocorreu um erro ao tentar desabilitar a integração."));

    // Items without a number are not numbered now: they all take 0.
    Atualizador.fbExecutaSQL(QStringLiteral("UPDATE PEDIDOI SET SEQUENCIA = 0 WHERE SEQUENCIA IS NULL"),
                             QStringLiteral("Atualização do campo Sequencia PedidoI"));

    const QStringList atualPedidoI = camposChaveAtual(Atualizador, QStringLiteral("PEDIDOI"));
    const QStringList atualPedidoC = camposChaveAtual(Atualizador, QStringLiteral("PEDIDOC"));
    // A key that already holds every column (with the customer besides, as
    // on databases that kept it) is left as it is.
    if (!TUtilsAtualizaBD::FListaContemTodos(atualPedidoI, kChavePedidoI)
        || !TUtilsAtualizaBD::FListaContemTodos(atualPedidoC, kChavePedidoC)) {
        Atualizador.fbAtualizaConstraint(QStringLiteral("PK"), QStringLiteral("PK_PEDIDOI"),
                                         kChavePedidoI.join(QLatin1Char(',')), QStringLiteral("PEDIDOI"), QString(),
                                         QString(), false);
        Atualizador.fbAtualizaConstraint(QStringLiteral("PK"), QStringLiteral("PK_PEDIDOC"),
                                         kChavePedidoC.join(QLatin1Char(',')), QStringLiteral("PEDIDOC"), QString(),
                                         QString(), false);
    }

    restaurarIntegracao(Atualizador, integracaoAnterior);
}

void PAtualizaChavePedidoComSequencia(TSQLConnection* Conexao, bool NaoCriaFK, const TEventoErro& OnErro,
                                      const TEventoProgresso& OnProgresso)
{
    const QString rotulo = QStringLiteral("PAtualizaChavePedidoComSequencia");
    const QString prefixo = QStringLiteral("Ocorreu problemas na atualização\nExceção: ");
    try {
        TUtilsAtualizaBD atualizador(Conexao, OnProgresso, OnErro, NaoCriaFK);
        atualizador.PInformaProgresso(QStringLiteral("Script 16.08"), 0);
        atualizador.PInformaProgresso(QStringLiteral("Atualizando chave da PedidoC e PedidoI"), 1);
        PAtualizaChavesPedidoItens(atualizador);
        atualizador.PInformaProgresso(QStringLiteral("Fim da Atualização"), 0);
    } catch (const std::exception& e) {
        PGravaTabErro(OnErro, rotulo, prefixo + MensagemDe(e));
    } catch (...) {
        PGravaTabErro(OnErro, rotulo, prefixo + QStringLiteral("erro desconhecido"));
    }
}

bool FExisteChavePrimaria(const QString& Tabela)
{
    TSQLQuery q(TConexao::getInstancia()->GetConexao());
    q.SQL() << "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS"
            << " WHERE UPPER(RDB$RELATION_NAME) = :TABELA AND UPPER(RDB$CONSTRAINT_TYPE) = 'PRIMARY KEY'";
    q.ParamByName("TABELA").SetAsString(Tabela.toUpper());
    q.Open();
    const bool existe = !q.Eof() && q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

void PGravaTabErro(const TEventoErro& OnErro, const QString& Funcao, const QString& Descricao)
{
    if (OnErro)
        OnErro(Funcao.left(kTamanhoTabErro), Descricao.left(kTamanhoTabErro));
}
