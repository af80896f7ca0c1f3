/*
 * Supplies the fake billing cancellation and the fixture that the engine's tests run on. SetUp
 * lays out one billed order and puts fakes in the registries; carregaPedido() then plays the
 * operator's typing against an engine built on first use. The fake cancellation writes to the real
 * test tables through the fixture's connection, so a rollback by the engine can be seen in the
 * rows. The parameters are cached in one instance, which is dropped whenever a setting changes.
 */
#include "canc_fat_teste.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/item_baixar_bo.h"

// Records the reversal as type/product, such as "51/000001", and deletes the matching stock
// movement. The forced failure is thrown before either happens, so a failed run leaves no entry in
// estornos.
void CancelaFaturFalso::PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString&,
                                        const QString& CodProd, const QString& Documento, const QString&)
{
    if (falhaEstorno)
        throw Exception(QStringLiteral("Falha no estorno do estoque."));
    estornos << TipoMov + QLatin1Char('/') + CodProd;
    TSQLQuery q(conexao);
    q.SQL() << QStringLiteral("DELETE FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOMOV = :T AND CODPROD = :P "
                              "AND DOCUMENTO = :D");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    q.ExecSQL();
}

bool CancelaFaturFalso::FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString&, const QString&, const QString&,
                                            const TOpcoesCancelaFaturamento& Opcoes)
{
    // The options are kept before the refusal is decided, so a test can read them in both cases.
    opcoes = Opcoes;
    if (!cancela)
        return false;
    // The order's flag is changed on the engine's own connection and not committed here, so it
    // lasts only if the engine keeps the run.
    TSQLQuery q(conexao);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ExecSQL();
    return true;
}

void CancFatTeste::SetUp()
{
    TesteComConexao::SetUp();
    // An instance left from an earlier test would still hold that test's settings. Dropping it
    // makes the next read go to this test's connection, which the source registered below gives.
    TParametrosBO::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    ValoresLogin().DataMovimento = QStringLiteral("10/12/2026");
    relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    cancela.conexao = cn.get();
    regCancela.emplace([this](TSQLConnection*, bool) {
        // The fixture owns the fake, so the shared pointer gets a deleter that does nothing; a
        // normal one would delete a member object.
        return std::shared_ptr<ICancelaFatur>(&cancela, [](ICancelaFatur*) {});
    });
    regDialogos.emplace(&liberacao);
    // The check for related items says yes by default. The test about related deliveries removes
    // this guard and registers the real check.
    regPermite.emplace([](const QString&, const QString&, const QString&) { return true; });
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME, TIPOSPEDIDOCANCELA) VALUES "
                                  "('JOAO', 'JOAO', '51/55/')"));
    parametro(QStringLiteral("PARACAD"), QStringLiteral("USARLOG"), QStringLiteral("'S'"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, GRAVACUSTO) VALUES "
                                  "('001', '2', 'N', 'N')"));
    // The logged session of the access layer, for the services that ask it.
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, DATAFATURA, FATURADO) VALUES ('01', '51', '00000001', '00000001', "
                                  "'001', '2026-12-10', '2026-12-10', 'S')"));
}

void CancFatTeste::TearDown()
{
    // The engine goes first because it refers to the screen and the connection; the connection
    // goes last, after the objects and registries that may reach it.
    motor.reset();
    regPermite.reset();
    regDialogos.reset();
    regCancela.reset();
    TPedidoBO::destruirInstancia();
    TItemBaixarBO::destruirInstancia();
    TParametrosBO::destruirInstancia();
    TSessao::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar({});
    ValoresLogin() = TValoresLogin();
    relogio::fixar(QDateTime());
    TConexao::destruirInstancia();
}

void CancFatTeste::cria()
{
    // The engine is built on demand, not in SetUp, so a test can still change rows and settings
    // before FormCreate runs.
    motor = std::make_unique<TMotorCancFat>(visao, cn.get());
    motor->FormCreate();
}

bool CancFatTeste::carregaPedido(const QString& Tipo, const QString& Codigo)
{
    if (!motor)
        cria();
    // Writing to the fake screen raises no events, so the change and exit handlers are called by
    // hand in the order the real fields would raise them. If the type is refused the code is not
    // typed at all.
    visao.textos[QStringLiteral("TipoPedido")] = Tipo;
    motor->TipoPedidoChange(false);
    if (!motor->TipoPedidoExit2())
        return false;
    visao.textos[QStringLiteral("CodPedido")] = Codigo;
    motor->CodPedidoChange();
    return motor->CodPedidoExit();
}

int CancFatTeste::movlog(const QString& Tabela) const
{
    const QString filtro = Tabela.isEmpty() ? QString() : QStringLiteral(" WHERE NOMETAB = '%1'").arg(Tabela);
    return banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG") + filtro).toInt();
}

void CancFatTeste::parafat(int DiasBloqueio)
{
    parametro(QStringLiteral("PARAFAT"), QStringLiteral("DIASBLOQUEIOCANCELAMENTO"), QString::number(DiasBloqueio));
    TParametrosBO::destruirInstancia();
}

void CancFatTeste::parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
{
    // The first call for a table inserts its row, later ones update it without a WHERE. The value
    // is pasted in as SQL, so text must bring its own quotes: "'S'", but 3 for a number.
    if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt() > 0)
        banco.executar(QStringLiteral("UPDATE %1 SET %2 = %3").arg(Tabela, Coluna, Valor));
    else
        banco.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tabela, Coluna, Valor));
    TParametrosBO::destruirInstancia();
}
