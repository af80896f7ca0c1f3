#pragma once

#include <QString>
#include <functional>

class TSQLConnection;

// The remote release protocol every screen that asks for a release follows:
// a request row in LIBERAPEDIDO with status "R", a manager who sets it to
// "A" at another station, and the screen that finds the approval.
namespace requisicaoLiberacao {

// Order kinds of the requests.
inline const QString kTipoFatura = QStringLiteral("51");
inline const QString kTipoBalcao = QStringLiteral("55");

// A request number as stored and shown: 8 digits with leading zeros.
QString Numero(int Numero);

// Writes a request of kind TipoPedido for the branch CodEmpresa and the
// release reason CodSenha, dated today, and answers its number: the
// highest number of the table plus one. Dados builds the request text for
// the number drawn. The row is committed at once in a transaction of its
// own beside whatever the connection runs, so that the manager sees it and
// nothing of the caller's run is committed with it. A number that another
// station took in the meantime is drawn again, a few times at most; any
// other failure raises.
int Gravar(TSQLConnection* Conexao, const QString& TipoPedido, const QString& CodEmpresa, const QString& CodSenha,
           const std::function<QString(int Numero)>& Dados);

// Whether the request of that number, kind and branch was approved, as
// committed by the other stations.
bool Aprovada(TSQLConnection* Conexao, int Numero, const QString& TipoPedido, const QString& CodEmpresa);
// The same for a request of the release reason CodSenha only; an empty
// reason (the approval already used) matches nothing.
bool Aprovada(TSQLConnection* Conexao, int Numero, const QString& TipoPedido, const QString& CodEmpresa,
              const QString& CodSenha);

}  // namespace requisicaoLiberacao
