#pragma once

#include <QStringList>

class TCustomConnection;

// The captions of the customer register that stand out in bold, by the
// label's control name: those of the fields every customer needs, those
// CLIENTE's required-field rules mark (the birth date only for a natural
// person), and, with electronic invoicing in use, the customer type and the
// electronic invoice's address; without it the main address.
QStringList FRotulosObrigatoriosCliente(TCustomConnection* Conexao, bool UtilizaNFe, bool PessoaFisica);
// Every caption FRotulosObrigatoriosCliente may name.
const QStringList& RotulosDestacaveisCliente();
