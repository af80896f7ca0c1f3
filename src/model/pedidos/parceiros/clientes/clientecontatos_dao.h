#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/clientes/clientecontatos.h"

#include <QStringList>
#include <memory>

class TCustomConnection;

// The contacts of a customer (CLIENTECONTATOS), its one writer. Runs on the
// connection given (not owned), in its transaction; database errors reach
// the caller unchanged.
//
// The NF-e, quotation and counter-sale switches are "S"/"N" texts. A
// database made before they were texts held them as the integers 1/0, and
// its upgrade copies those as the texts "1"/"0": every read that asks
// whether a switch is on takes "S" and "1" alike (LigadoNoTexto, and the
// condition of the NF-e recipients), so no contact of such a database
// loses its e-mails; a save of the register writes "S"/"N" again.
class TClientecontatosDao : public db::TDaoModelo<TClientecontatos> {
public:
    explicit TClientecontatosDao(TCustomConnection* Conexao);

    // The select of a customer's contacts: the model's columns but
    // ENVIAREMAILOS, where CODCLIENTE is :CODCLIENTE, in no order.
    static void RetornaSQLContatos(QString& Sql);
    // The contacts of the customer (the code as passed, no padding);
    // nullptr when it has none.
    std::unique_ptr<TColClientecontatos> RetornaContatos(const QString& CodCliente);
    // Every column of the customer's contacts, as the register shows them;
    // nullptr when it has none.
    std::unique_ptr<TColClientecontatos> ContatosDoCliente(const QString& CodCliente);

    // The e-mails (trimmed, the empty ones left out) of the contacts that
    // receive the customer's NF-e, by their number.
    QStringList RetornaEmailsNFe(const QString& CodCliente);
    // EMAIL of each of the customer's contacts that take the slips by e-mail
    // (ENVIAREMAILBOLETO 1, no other value), as stored, in the order read.
    QStringList EmailsBoleto(const QString& CodCliente);

    // Whether a text switch as stored is on: "S", or "1" from a database
    // whose switches were integers.
    static bool LigadoNoTexto(const QString& Valor);
    // The condition, on the column named (a constant of the program), that
    // holds for the switch on in the same sense.
    static QString CondicaoLigado(const QString& Coluna);

    // Deletes every contact of the customer; the rows deleted.
    int ExcluiContatos(const QString& CodCliente);
    // Inserts the contact; its number comes back from the database.
    void InsereContato(TClientecontatos& Contato);
    // The customer's main e-mail contact (any row whose name, in capitals,
    // holds "MAIL PRINCIPAL"): those rows get the name "Email Principal", the
    // e-mail and every switch on, keeping their other columns; when the
    // customer has none, one such row is inserted. Answers whether a row
    // was updated (false: inserted).
    bool GravaEmailPrincipal(const QString& CodCliente, const QString& Email);
};
