/*
 * Brings the database of the shared connection up to a given schema and reports the outcome as a
 * Resultado. It first looks for the schema's mark and stops if it is recorded, then refuses to go
 * on while other attachments exist, and only after both checks runs the upgrader. The upgrader
 * reports back through callbacks that write the log, drive the registered window and update local
 * tallies, which the final log line and the window's closing state are taken from. Whichever
 * return is taken, a guard object closes the connection.
 */
#include "dbupgrade/atualizacao_partida.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "dbupgrade/atualizacao_base_dados.h"
#include "dbupgrade/construtor_banco.h"

#include <QElapsedTimer>

namespace atualizacaoPartida {

namespace {

const char* const kRemetente = "TAtualizacaoBaseDados";

// No window: the log is the only witness.
class JanelaAusente : public IJanelaAtualizacaoBD {
public:
    void Abrir() override {}
    void PMostraProgresso(const QString&, int) override {}
    void PAdicionaErro(const QString&, const QString&) override {}
    void Concluir(bool) override {}
};

IJanelaAtualizacaoBD& janela()
{
    // Static because a reference to it may be handed out, so it must outlive this call.
    static JanelaAusente ausente;
    return Registro<IJanelaAtualizacaoBD>::atual(ausente);
}

// Attachments to the database other than this one: users of other
// workstations, or of this one. The engine's own (garbage collector, cache
// writer) do not count.
int outrasConexoes(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    // The COALESCE makes a null system flag count as a user attachment. COUNT without GROUP BY
    // yields exactly one row, so the field is read with no test for an empty result.
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                              "AND COALESCE(MON$SYSTEM_FLAG, 0) = 0");
    q.Open();
    const int quantidade = q.Fields(0).AsInteger();
    q.Close();
    return quantidade;
}

// A statement as one log line: its first 300 characters, white space reduced.
QString linhaDoComando(const QString& Comando)
{
    const QString linha = Comando.simplified();
    // A text of 300 characters is kept whole; one of 301 becomes its first 300 plus the three
    // dots.
    return linha.size() > 300 ? linha.left(300) + QStringLiteral("...") : linha;
}

}  // namespace

Resultado AtualizarEstruturaNaPartida()
{
    return AtualizarEstruturaNaPartida(EsquemaBanco::doPrograma());
}

Resultado AtualizarEstruturaNaPartida(const EsquemaBanco& Esquema)
{
    TConexao* conexao = TConexao::getInstancia();
    TSQLConnection* cn = conexao->GetConexao();
    // The shared connection goes back closed, as it was found: whoever opens
    // it next reads the structure anew.
    struct Fechar {
        // The guard is declared before the upgrader and so destroyed after it: the upgrader is
        // gone before the connection closes. Return values are computed before either destructor
        // runs.
        TConexao* conexao;
        TSQLConnection* cn;
        ~Fechar()
        {
            cn->EsquecerColunas();
            conexao->FecharConexao();
        }
    } fechar{conexao, cn};

    // Captured by reference in the callbacks below, so both tallies must be declared ahead of the
    // upgrader that holds them.
    QStringList erros;
    int alteracoes = 0;
    TAtualizacaoBaseDados upgrader(
        cn, [](const QString& Mensagem, int Nivel) { janela().PMostraProgresso(Mensagem, Nivel); },
        [&erros](const QString& Titulo, const QString& Detalhe) {
            erros << Titulo;
            GetLogArquivo()->Erro(kRemetente, QStringLiteral("Erro: %1 | %2").arg(Titulo, Detalhe));
            janela().PAdicionaErro(Titulo, Detalhe);
        },
        true);
    upgrader.DefinirEsquema(Esquema);
    upgrader.DefinirOnAlteracao([&alteracoes](const QString& Comando) {
        ++alteracoes;
        GetLogArquivo()->Info(kRemetente, QStringLiteral("Alteração: ") + linhaDoComando(Comando));
    });

    const QString marca = Esquema.marca();
    // SCRIPTS may be missing itself in a database old enough.
    const QString caminho = conexao->GetCaminhoBanco();
    // The order of the operands matters: the mark is looked up only once the table is known to
    // exist. Without the table the test fails and the upgrade goes ahead.
    if (upgrader.FVerificaExistencia(QString(), QStringLiteral("SCRIPTS"), verificacao::Tabela) &&
        !upgrader.FScriptPendente(marca)) {
        GetLogArquivo()->Info(kRemetente, QStringLiteral("A estrutura do banco de dados %1 está em dia.").arg(caminho));
        return Resultado::EmDia;
    }

    // Asked only after the mark, so other users do not matter when the structure is already up to
    // date.
    if (const int outras = outrasConexoes(cn); outras > 0) {
        GetLogArquivo()->Alerta(kRemetente, QStringLiteral("A estrutura do banco de dados %1 é anterior à do programa, "
                                                           "mas não foi atualizada: %2 outra(s) conexão(ões) ao banco.")
                                                .arg(caminho)
                                                .arg(outras));
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Outros usuários estão conectados ao banco de dados. Executar a atualização nesta "
                           "circunstância pode gerar danos ao banco de dados. É aconselhável solicitar aos usuários que "
                           "encerrem suas conexões antes de executar a atualização da base de dados.\r"
                           "A estrutura do banco de dados será atualizada quando o sistema for iniciado sem outros "
                           "usuários conectados."));
        return Resultado::OutrosUsuarios;
    }

    GetLogArquivo()->Info(kRemetente, QStringLiteral("A estrutura do banco de dados %1 é anterior à do programa (%2): "
                                                     "atualização iniciada.")
                                          .arg(caminho, marca));
    QElapsedTimer relogio;
    relogio.start();
    // Opened only past both early returns, so those outcomes show no upgrade window.
    janela().Abrir();
    upgrader.PAtualizaBaseDados();
    const qint64 ms = relogio.elapsed();
    GetLogArquivo()->Info(kRemetente, QStringLiteral("Atualização da estrutura do banco de dados concluída em %1 ms: "
                                                     "%2 alteração(ões), %3 erro(s).")
                                          .arg(ms)
                                          .arg(alteracoes)
                                          .arg(erros.size()));
    // The window stays while it shows errors, even those a repeated pass
    // then mended.
    janela().Concluir(!erros.isEmpty());
    // Not the same test as the error list: if the first dictionary pass reports 2 errors and its
    // repetition is clean, the log says 2 and the window stays, yet the result is Atualizada.
    return upgrader.FHouveErro() ? Resultado::ComErros : Resultado::Atualizada;
}

}  // namespace atualizacaoPartida
