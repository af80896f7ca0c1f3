#pragma once

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "params/parametros_bo.h"
#include "sales/quickorder/controles_lancamento.h"
#include "sales/quickorder/motor_lancamento.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

// The counter order screen for the engine: the grid and the status panel
// as the engine last showed them.
class VisaoLancaFalsa : public VisaoControlesFalsa<IVisaoLanca> {
public:
    // The base gets the engine's own list of control names, so tests and engine address controls
    // by the same names.
    VisaoLancaFalsa() : VisaoControlesFalsa(controlesLancamento::Nomes) {}
    // Grid, column and row arrive in one call and are replaced together, so they describe the same
    // moment.
    void MostrarGrade(const QList<QStringList>& L, int C, int R) override
    {
        grade = L;
        coluna = C;
        linha = R;
    }
    void DefinirEdicaoGrade(bool Sim) override { edicao = Sim; }
    void DefinirStatus(const QString& T) override { status = T; }
    // Only records the request; nothing is closed, and the engine stays usable for further checks.
    void Fechar() override { fechada = true; }
    void MostrarPedidos(const QList<QStringList>& L) override { pedidos = L; }

    QList<QStringList> grade;
    QList<QStringList> pedidos;
    int coluna = 0, linha = 0;
    bool edicao = false;
    bool fechada = false;
    QString status;
};

// The sale closing: what the hand-over gave it, and the closing sequence
// that saves the order in one transaction (the billing flag, the order,
// the exchange, the totals, the commit; a failure rolls everything back).
class FechamentoLancaFalso : public IFechamentoLanca {
public:
    void DesabilitarBotoes(const QStringList& B) override { desabilitados = B; }
    // Replaces the earlier hand-over, so after two closings only the last one can be checked.
    void Receber(const TEntrega& D) override { entrega = D; }
    // Leaves aberto alone: a test that needs the engine to see an open closing sets that field
    // itself.
    void Mostrar() override { mostrado = true; }
    bool Aberto() const override { return aberto; }
    QString DataEntrega() const override { return dataEntrega; }
    QString HoraEntrega() const override { return {}; }
    QString CodClienteCh() const override { return codClienteCh; }
    bool ObservacaoVisivel() const override { return observacaoVisivel; }
    QString Observacao() const override { return observacao; }
    void DefinirLiberacaoLimite(bool L) override { liberacaoLimite = L; }

    // What the OK of the closing does with the order; false (and the
    // message) when the run failed.
    bool finalizar(TMotorLancamento& Motor, TSQLConnection* Conexao, const std::function<void()>& Depois = {});

    QStringList desabilitados;
    TEntrega entrega;
    bool mostrado = false;
    bool aberto = false;
    QString dataEntrega;
    QString codClienteCh;  // the customer of the cheque page
    bool observacaoVisivel = false;
    QString observacao;  // the closing's observation memo
    // Empty means the engine never reported a release, which a plain bool could not tell from a
    // reported false.
    std::optional<bool> liberacaoLimite;
};

// The clerk's answers to the dialogs, prepared by the test. An empty optional means the dialog
// gave no result, which is also the default, so a test that expects a choice has to fill the field
// before the engine asks. Some of the calls also note what they were given.
class DialogosLancaFalsos : public IDialogosLanca {
public:
    bool FInfSenha(const QString& Codigo) override
    {
        // Codes pile up in the order asked, so a test sees both which release was wanted and how
        // often.
        codigos << Codigo;
        return senha;
    }
    std::optional<QString> PesquisaProduto() override { return produto; }
    std::optional<QPair<QString, QString>> PesquisaCliente() override { return cliente; }
    std::optional<QList<QPair<QString, double>>> ValidaComponentesKit(const QString&, double,
                                                                      const QList<QPair<QString, double>>& E) override
    {
        // Keeps only the scans of the latest call, and keeps them even when the dialog then
        // answers with nothing.
        escaneados = E;
        return componentes;
    }
    std::optional<QString> AlteraObservacao(const QString&) override { return observacao; }
    std::optional<QList<TComponente>> AlteraKit(const QString&, const QList<TComponente>& C) override
    {
        // Notes just how many components the kit had when its editing was opened, one entry per
        // call.
        kitsEditados << C.size();
        return kitEditado;
    }
    QString DestinoImpressao(bool Bandeja) override
    {
        destinos << Bandeja;
        return destino;
    }
    // The prompt as a clerk who types senhaGerente (none: cancels) answers.
    bool SenhaGerente(const QString& Senha) override { return senhaGerente && *senhaGerente == Senha; }

    QStringList codigos;
    bool senha = false;
    std::optional<QString> produto;
    std::optional<QPair<QString, QString>> cliente;
    std::optional<QList<QPair<QString, double>>> componentes;
    QList<QPair<QString, double>> escaneados;  // the kit's scans handed to the dialog
    std::optional<QString> observacao;
    QList<qsizetype> kitsEditados;
    std::optional<QList<TComponente>> kitEditado;
    QString destino = QStringLiteral("C");
    QList<bool> destinos;  // the destination asked, with its tray switch
    // While this is empty SenhaGerente answers false whatever password it is compared with.
    std::optional<QString> senhaGerente;
};

// A session whose user has a given access level on the screen.
class SessaoLanca : public SessaoDeTeste {
public:
    using SessaoDeTeste::SessaoDeTeste;
    // The screen name is ignored, so one level holds for every screen the engine asks about.
    int NivelAcesso(const QString&) override { return nivel; }
    int nivel = 0;
};

// Branch "01", user JOAO, the 10th of December; products 000001 (10,00),
// 000002 (5,00), 000007 (for own use), the kit 000010 (two 000001 and one
// 000002), customers 00000001 MARIA and 00000002 (blocked); the launch
// operation "001" moves stock.
class LancamentoTeste : public TesteComConexao {
protected:
    // The order of these members matters when the fixture is destroyed: they go in reverse, so the
    // engine goes before the registrations, and those before the fakes they point to.
    SessaoLanca sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    VisaoLancaFalsa visao;
    FechamentoLancaFalso fechamento;
    DialogosLancaFalsos dlg;
    std::optional<Registro<IFechamentoLanca>::Substituicao> regFechamento;
    std::optional<Registro<IDialogosLanca>::Substituicao> regDialogos;
    std::unique_ptr<TMotorLancamento> motor;

    void SetUp() override;
    void TearDown() override;

    // The engine made, shown and activated, in the include option.
    void cria(bool Incluir = true);
    // Types a row: product, quantity and price (empty: the product's),
    // each cell left with Enter; true when every check passed.
    bool digita(int Linha, const QString& Produto, const QString& Quantidade, const QString& Preco = {});
    // One column of a one-row settings table (SQL literal), read afresh.
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor);
    // Reads the first value of the query as a number, so it serves for a stored counter as well as
    // for COUNT(*); a value that is not a number gives 0.
    int linhas(const QString& Sql) const { return banco.valor(Sql).toInt(); }
};

// --- the fixture's steps, shared by the engine and the screen tests

using namespace Qt::Literals::StringLiterals;



inline bool FechamentoLancaFalso::finalizar(TMotorLancamento& Motor, TSQLConnection* Conexao,
                                     const std::function<void()>& Depois)
{
    Motor.DefinirFaturando(true);
    try {
        // Order, exchange and totals share one transaction, and an exception from any of them
        // leaves the lambda and reaches the catch below.
        Conexao->ExecutarEmTransacao([&] {
            Motor.PGravaPedido();
            if (Depois)
                Depois();
            if (Motor.Troca().Flag == 1)
                Motor.PGravaTroca(false);
            // "01" is the branch SetUp logs in, and "55" is the order type the tests also use when
            // they insert orders directly. A test for another branch would need a different first
            // key.
            db::ExecutarSql(Conexao, u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"_s,
                                    {{u"E"_s, u"01"_s},
                                     {u"T"_s, u"55"_s},
                                     {u"P"_s, Motor.CodPedidoGravado()},
                                     {u"C"_s, Motor.ClientePedido()}});
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"_s +
                                    QString::fromUtf8(e.what()));
        Motor.DefinirFaturando(false);
        return false;
    }
    Motor.PCamposLimpa();
    Motor.PExecutaOpcao();
    Motor.PTestaFoco();
    return true;
}

inline void LancamentoTeste::SetUp()
{
    TesteComConexao::SetUp();
    TParametrosBO::destruirInstancia();
    // The source looks cn up at each call and holds this fixture's address, so TearDown must
    // replace it before the fixture is gone.
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    ValoresLogin().FilialLogada = u"01"_s;
    ValoresLogin().UsuarioLogado = u"JOAO"_s;
    ValoresLogin().DataMovimento = u"10/12/2026"_s;
    // The same day as DataMovimento above; rules that compare dates see one consistent today,
    // whenever the tests run.
    relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    regFechamento.emplace(&fechamento);
    regDialogos.emplace(&dlg);
    banco.executar(u"INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('001', '1', 'S')"_s);
    parametro(u"PARAPED"_s, u"CODOPERLANC"_s, u"'001'"_s);
    parametro(u"PARAPED"_s, u"CASASDECIMAISVALOR"_s, u"2"_s);
    parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'S'"_s);
    // The last column sets 000007 apart with product type 7, which the grid refuses to sell. The
    // kit 000010 has a price of 0, so its sale price must come from its components or be typed.
    for (const char* p : {"('000001', 'CAFÉ', 'UN', 10, 'S', 'N', 0)", "('000002', 'AÇÚCAR', 'KG', 5, 'S', 'N', 0)",
                          "('000007', 'DETERGENTE', 'UN', 3, 'S', 'N', 7)", "('000010', 'CESTA', 'UN', 0, 'S', 'N', 0)"})
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, PRODBLOQUEADO, "
                       "CODTIPOPRODUTO) VALUES "_s +
                       QString::fromUtf8(p));
    // One kit is worth 2 x 10 + 1 x 5 = 25 at the register prices.
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000001', 2)"_s);
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000002', 1)"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000002', 'JOSÉ', 'S', "
                   "'S')"_s);
    // A code with more than one significant digit, for checking that "123" is filled up with zeros
    // to eight places.
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000123', 'ANA', 'S')"_s);
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s);
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')"_s);
}

inline void LancamentoTeste::TearDown()
{
    motor.reset();
    regDialogos.reset();
    regFechamento.reset();
    TParametrosBO::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar({});
    ValoresLogin() = TValoresLogin();
    // Replaces the fixed moment with a null one, so the 2026 date does not stay behind for later
    // tests.
    relogio::fixar(QDateTime());
    TConexao::destruirInstancia();
}

inline void LancamentoTeste::cria(bool Incluir)
{
    motor = std::make_unique<TMotorLancamento>(visao, cn.get());
    // The three form events run in the order a shown form would get them, and only then is the
    // include button pressed.
    motor->FormCreate();
    motor->FormShow();
    motor->FormActivate();
    if (Incluir) {
        motor->BtIncCabClick();
        visao.textos[u"CodVendedor"_s] = u"1"_s;
    }
}

inline bool LancamentoTeste::digita(int Linha, const QString& Produto, const QString& Quantidade, const QString& Preco)
{
    const qsizetype antes = dialogos.mensagens().size();
    // Enter takes no cell, so each step writes the value, moves the cursor there and then presses
    // it. Columns are 0 product, 3 quantity, 4 price and 5 discount.
    motor->DefinirCelula(0, Linha, Produto);
    motor->Posicionar(0, Linha);
    motor->GridProdEnter();
    if (dialogos.mensagens().size() != antes)
        return false;
    motor->DefinirCelula(3, Linha, Quantidade);
    motor->Posicionar(3, Linha);
    motor->GridProdEnter();
    // Without a price the cell keeps what the engine put there for the product, such as 5,00 for
    // 000002.
    if (!Preco.isEmpty())
        motor->DefinirCelula(4, Linha, Preco);
    motor->Posicionar(4, Linha);
    motor->GridProdEnter();
    motor->Posicionar(5, Linha);
    motor->GridProdEnter();
    // Compares with the count at the start, so messages from earlier rows do not matter, while any
    // new one, even a question, makes the row count as failed.
    return dialogos.mensagens().size() == antes;
}

inline void LancamentoTeste::parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
{
    // Valor goes into the statement as it stands, so text needs its own quotes ("'S'") and numbers
    // none ("2").
    if (banco.valor(u"SELECT COUNT(*) FROM "_s + Tabela).toInt() > 0)
        banco.executar(u"UPDATE %1 SET %2 = %3"_s.arg(Tabela, Coluna, Valor));
    else
        banco.executar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Tabela, Coluna, Valor));
    // Dropping the cached settings lets a change take effect even when the engine already exists.
    TParametrosBO::destruirInstancia();
}
