// A workstation of the shop for the server tests: a process of its own, with
// its own program folder (MOVANTA_HOME) whose settings name the database on
// the server, doing what a counter does all day through the program's own
// code. Each round is one transaction on the business layer's shared
// connection: a cash opening (numbered by the database), a stock movement
// through the movement writer, an audit row through the generic DAO and a
// journal row, then a pause while the round still holds the product's stock
// row, as a clerk's run does, and the commit. The first round's pause is
// given (longer than the lock wait of the settings, it makes the other
// station's wait run out, so its writer tries again); the others last 20 ms.
//
//   estacao_servidor <user> <rounds> <first pause ms> <ready file> <start file>
//
// It connects, creates the ready file and waits for the start file, so that
// the stations of a test start together. It prints "esperas=N" (the pauses
// of the stock writer after a lock conflict) and ends with 0 when every round
// was written and no message was shown; messages go to the standard error.
#include "support/auditoria_dao_teste.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "refdata/auditoria/log_bo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

namespace {

// The clerk: every message is written down, every question answered No.
class Balconista : public IApresentadorMensagens {
public:
    int mensagens = 0;
    bool Mostrar(TipoMensagem, const QString& mensagem, const QString&) override
    {
        ++mensagens;
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(mensagem));
        return false;
    }
    void Focar(QWidget*) override {}
};

// The clerk's login on branch 01.
class Sessao : public ISessaoAtual {
public:
    explicit Sessao(QString usuario) : usuario_(std::move(usuario)) {}
    QString CodigoFilial() override { return QStringLiteral("01"); }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return QStringLiteral("MATRIZ"); }
    QString NomeUsuario() override { return usuario_; }
    int NivelAcesso(const QString&) override { return 3; }
    QString NomeComputador() override { return usuario_; }

private:
    QString usuario_;
};

void abrirCaixa(TSQLConnection* cn, const QString& usuario, int rodada)
{
    TSQLQuery q(cn);
    q.SQL() << QStringLiteral("INSERT INTO ABERTURACAIXA (ID, USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO, "
                              "IDCAIXA, ABERTURAECF) VALUES (0, :USUARIO, '2026-03-10', :HORA, '01', '01', 1, 0)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    // One opening a minute: the user, day and time are the opening's key.
    q.ParamByName(QStringLiteral("HORA")).SetAsString(QStringLiteral("%1:%2").arg(8 + rodada / 60, 2, 10, QLatin1Char('0')).arg(rodada % 60, 2, 10, QLatin1Char('0')));
    q.ExecSQL();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "uso: estacao_servidor <usuario> <rodadas> <primeira pausa ms> <arquivo pronto> "
                             "<arquivo largada>\n");
        return 2;
    }
    const QString usuario = args[1];
    const int rodadas = args[2].toInt();
    const int primeiraPausa = args[3].toInt();
    const QString pronto = args[4];
    const QString largada = args[5];

    Balconista balconista;
    Registro<IApresentadorMensagens>::registrar(&balconista);
    Sessao sessao(usuario);
    Registro<ISessaoAtual>::registrar(&sessao);
    ValoresLogin().UsuarioLogado = usuario;
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    int esperas = 0;
    Registro<TEsperaDeadlock>::registrar([&esperas](int ms) {
        ++esperas;
        QThread::msleep(static_cast<unsigned long>(ms));
    });

    int gravadas = 0;
    try {
        TConexao* con = TConexao::getInstancia();
        TSQLConnection* cn = con->GetConexao();
        TStoredProc proc(cn, true);
        proc.StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
        TAuditoriaDaoTeste auditoria(cn);

        QFile(pronto).open(QIODevice::WriteOnly);
        const QDeadlineTimer prazo(30000);
        while (!QFile::exists(largada)) {
            if (prazo.hasExpired()) {
                std::fprintf(stderr, "a largada não veio\n");
                return 3;
            }
            QThread::msleep(5);
        }

        for (int rodada = 1; rodada <= rodadas; ++rodada) {
            const QString documento = QStringLiteral("%1-%2").arg(usuario).arg(rodada);
            con->IniciarTransacao();
            abrirCaixa(cn, usuario, rodada);
            if (!FGrava_MvGeralDbx(proc, "01", "000001", "0000", "10/03/2026", "C", "00000001", "01", documento, 1, 0, 0,
                                   0, "", "UN", "N", "N", "I")) {
                con->CancelarTransacao();
                break;
            }
            TAuditoria a;
            a.Id = documento;
            a.Codempresa = QStringLiteral("01");
            a.Codpedido = QString::number(rodada);
            a.Usuario = usuario;
            a.Motivo = QStringLiteral("Cancelamento na estação");
            auditoria.Inserir(&a);
            TLogBO::get()->RegistraLog(QStringLiteral("estacao"), documento, QStringLiteral("rodada"), 0);
            QThread::msleep(rodada == 1 ? primeiraPausa : 20);
            con->ConfirmarTransacao();
            ++gravadas;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha: %s\n", qPrintable(MensagemDe(e)));
    }
    std::printf("gravadas=%d esperas=%d\n", gravadas, esperas);
    TConexao::destruirInstancia();
    Registro<ISessaoAtual>::registrar(nullptr);
    return gravadas == rodadas && balconista.mensagens == 0 ? 0 : 1;
}
