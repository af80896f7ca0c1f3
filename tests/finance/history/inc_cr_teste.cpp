/*
 * Prepares and undoes the surroundings in which the credit entry engine is tested: rows in a real
 * database, a logged user and branch, a fixed clock and fakes for the screen, dialogs and receipt.
 * Much of this lives in process-wide registries and singletons, so what SetUp registers TearDown
 * has to take back before the fixture's members die. A test adds its rows, starts the engine with
 * cria, types a key with chave and then drives the engine itself.
 */
#include "inc_cr_teste.h"

#include "access/sessao/sessao.h"

void IncCrTeste::SetUp()
{
    TesteComConexao::SetUp();
    // Drops any instance left from before, so that the next one is made with the source registered
    // below.
    TParametrosBO::destruirInstancia();
    // The lambda asks for cn when it is called, and it holds this, so it must not outlive the
    // fixture.
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    // Same day as the fixed clock below, and inside the cash period 01/01 to 31/03 inserted
    // further down.
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    regComprovante.emplace(&comprovante);
    bde.DatabaseName = QStringLiteral("DbMovanta");
    bde.AliasName = QStringLiteral("MOVANTA");
    // Points at the same database file that banco writes to.
    bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
    bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    Registro<TDatabase>::registrar(&bde);
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                  "VALUES ('01', '51', '00000123', '00000001', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                  "VALUES ('01', '51', '00000124', '00000001', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO SALDOST (DATASALDO, CODEMPRESA, SALDOINICIAL, SALDO) VALUES "
                                  "('2026-01-01', '01', 'S', 0)"));
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                  "'2026-03-31')"));
    // The table may or may not have a row already; either way it ends with 'S'.
    if (conta(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARAFAT (IMPRIMECREDITOFAT) VALUES ('S')"));
    else
        banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPRIMECREDITOFAT = 'S'"));
    // A row must exist because contas only updates, and an UPDATE on an empty table changes
    // nothing.
    if (conta(QStringLiteral("SELECT COUNT(*) FROM PARACXA")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"));
}

void IncCrTeste::TearDown()
{
    // The engine was built over visao, janelas and cn, so it goes before the things it uses are
    // taken down.
    motor.reset();
    regComprovante.reset();
    // bde is a member of the fixture; left registered, its pointer would dangle.
    Registro<TDatabase>::registrar(nullptr);
    TParametrosBO::destruirInstancia();
    TSessao::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar({});
    ValoresLogin() = TValoresLogin();
    relogio::fixar(QDateTime());
    TConexao::destruirInstancia();
}

void IncCrTeste::cria()
{
    // Not part of SetUp, so a test can insert rows or set the accounts before the engine first
    // reads them.
    motor = std::make_unique<TMotorIncCr>(visao, janelas, cn.get());
    motor->FormCreate();
    motor->FormActivate();
}

void IncCrTeste::contas(const QString& Inclui, const QString& Exclui)
{
    // The values go in unquoted, so an account needs its own quotes and NULL is passed bare.
    banco.executar(QStringLiteral("UPDATE PARACXA SET CONTAINCLUIBAIXACREDITO = %1, CONTAEXCLUIBAIXACREDITO = %2")
                       .arg(Inclui, Exclui));
    TParametrosBO::destruirInstancia();
    // Works before or after cria: a running engine reloads its parameters, a later one loads them
    // itself.
    if (motor)
        motor->PCarregaParametros();
}

void IncCrTeste::credito(const QString& Tipo, const QString& Documento, const QString& Registro,
                         const QString& TipoBaixa, const QString& DocBaixa, double Valor, double Aproveitado,
                         const QString& Data)
{
    // The six texts are replaced in one pass and the numbers follow as %7 and %8, so Data is
    // passed sixth to land in DATAMOVIMENTO.
    banco.executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                  "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, "
                                  "VALORAPROVEITADO, CODEMPRESAORIGEM) VALUES ('01', '%1', '%2', '00000001', '%3', "
                                  "'%4', '%5', '%6', %7, %8, '01')")
                       .arg(Tipo, Documento, Registro, TipoBaixa, DocBaixa, Data)
                       .arg(Valor)
                       .arg(Aproveitado));
}

void IncCrTeste::chave(const QString& Tipo, const QString& Documento, int Registro, const QString& TipoBaixa,
                       const QString& DocBaixa)
{
    // Typed short, while the rows hold 00000001. Writing straight into the fake's tables calls no
    // engine method.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("1");
    visao.textos[QStringLiteral("TipoDocumento")] = Tipo;
    visao.textos[QStringLiteral("Documento")] = Documento;
    visao.indices[QStringLiteral("rgTipoRegistro")] = Registro;
    visao.textos[QStringLiteral("TipoDocumentoBaixa")] = TipoBaixa;
    visao.textos[QStringLiteral("DocumentoBaixa")] = DocBaixa;
}
