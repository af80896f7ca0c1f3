/*
 * Draws a request number, writes the request and later asks whether it was approved, each in a
 * transaction of its own on the given connection. The number ties the steps together: Gravar
 * returns it, and Aprovada formats it through Numero to match the stored code. A drawn number is
 * not reserved, so uniqueness rests on the table's key refusing a duplicate and on Gravar drawing
 * again.
 */
#include "model/pedidos/liberacao/requisicao_liberacao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "model/pedidos/liberacao/liberapedido_dao.h"

namespace requisicaoLiberacao {

namespace {
// How many times a number taken by another station is drawn again.
constexpr int kTentativas = 5;

bool numeroTomado(const db::EDatabaseError& Erro)
{
    // Firebird reports a duplicate under one code for a key constraint and under another for a
    // unique index.
    return Erro.TemGds(db::gds::unique_key_violation) || Erro.TemGds(db::gds::no_dup);
}
}  // namespace

// 42 becomes "00000042"; a number above 99999999 is not cut and comes out longer.
QString Numero(int Numero) { return QStringLiteral("%1").arg(Numero, 8, 10, QLatin1Char('0')); }

int Gravar(TSQLConnection* Conexao, const QString& TipoPedido, const QString& CodEmpresa, const QString& CodSenha,
           const std::function<QString(int Numero)>& Dados)
{
    for (int tentativa = 1;; ++tentativa) {
        int numero = 0;
        try {
            Conexao->ExecutarEmTransacaoPropria([&] {
                TLiberapedidoDao requisicoes(Conexao);
                numero = requisicoes.MaiorCodigo() + 1;
                // Dados runs once per attempt, inside the transaction, so it has to bear being
                // called again with a new number.
                requisicoes.InsereRequisicao(Numero(numero), TipoPedido, CodEmpresa,
                                             relogio::agora().date().startOfDay(), Dados(numero), CodSenha);
            });
            return numero;
        } catch (const db::EDatabaseError& e) {
            // Another station committed the same number first: the key
            // refuses the second row, and the next draw sees the first.
            if (!numeroTomado(e) || tentativa >= kTentativas)
                throw;
        }
    }
}

bool Aprovada(TSQLConnection* Conexao, int Numero, const QString& TipoPedido, const QString& CodEmpresa)
{
    // Numbers drawn from an empty table start at 1, so 0 or less is answered without a read.
    if (Numero <= 0)
        return false;
    bool aprovada = false;
    // A transaction of its own reads what the other stations committed.
    Conexao->ExecutarEmTransacaoPropria([&] {
        // The namespace is spelled out because the parameter Numero hides the function of that
        // name.
        aprovada = TLiberapedidoDao(Conexao).RequisicaoAprovada(requisicaoLiberacao::Numero(Numero), TipoPedido,
                                                                CodEmpresa);
    });
    return aprovada;
}

bool Aprovada(TSQLConnection* Conexao, int Numero, const QString& TipoPedido, const QString& CodEmpresa,
              const QString& CodSenha)
{
    if (Numero <= 0 || CodSenha.isEmpty())
        return false;
    bool aprovada = false;
    Conexao->ExecutarEmTransacaoPropria([&] {
        aprovada = TLiberapedidoDao(Conexao).RequisicaoAprovada(requisicaoLiberacao::Numero(Numero), TipoPedido,
                                                                CodEmpresa, CodSenha);
    });
    return aprovada;
}

}  // namespace requisicaoLiberacao
