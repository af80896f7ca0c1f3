// The walk-in customer of an invoice of several orders.

#include "model/fiscal/complementos/complnf_dao.h"

#include "core/db/sql_query.h"

// The order code and the walk-in mark are fixed in the statement, not taken from C. The e-mail and
// the unsigned XML are not among the columns; GravaXmlNaoAssinado can fill the latter once this
// row exists.
void TComplnfDao::InsereClienteAvulso(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      const TClienteAvulso& C)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, NOME, ENDERECO, BAIRRO, CODCIDADE, "
                              "ESTADO, FONE, CEP, CGCCPF, INSCEST, CLIENTEAVULSO, NUMERONFE, COMPLEMENTONFE) VALUES (:E, "
                              ":N, :S, '', :NOME, :END, :BAI, :CID, :UF, :FONE, :CEP, :DOC, :IE, 'S', :NUM, :COMPL)");
    // Binds one text to the query captured by reference. The names are given without the colon and
    // must match the placeholders above exactly.
    const auto texto = [&q](const char* Nome, const QString& Valor) {
        q.ParamByName(QLatin1String(Nome)).SetAsString(Valor);
    };
    texto("E", CodEmpresa);
    texto("N", NumNf);
    texto("S", Serie);
    texto("NOME", C.Nome);
    texto("END", C.Endereco);
    texto("BAI", C.Bairro);
    texto("CID", C.CodCidade);
    texto("UF", C.Estado);
    texto("FONE", C.Fone);
    texto("CEP", C.Cep);
    texto("DOC", C.CgcCpf);
    texto("IE", C.InscEst);
    texto("NUM", C.Numero);
    texto("COMPL", C.Complemento);
    q.ExecSQL();
}
