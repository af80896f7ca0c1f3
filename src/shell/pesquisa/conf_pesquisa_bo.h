#pragma once

#include "core/interface/pesquisa/conf_pesquisa.h"

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;

// The search configuration's rules shared by the search dialogs and the
// configuration dialog: which key a product search uses, the location
// column's name as the stock settings want it, the row of a key and the
// columns a key offers.
namespace confPesquisa {

// The product search's keys: "COMBOPRODUTO", "COMBOPRODUTOPDV" and
// "CONSULTAPRODUTO"; any other becomes "COMBOPRODUTO".
QString NormalizaChaveProduto(const QString& Tabela);

// The list with its location column named as the stock settings say:
// LOCALIZACAO becomes LOCAL while stock is kept per local (ContEstoqueLocal
// above 0), LOCAL becomes LOCALIZACAO otherwise; only whole names change.
QStringList FCorrigeCamposLocal(const QStringList& Campos, int ContEstoqueLocal);

// Corrects the key's stored list (above) and writes it back when it
// changed, in a transaction of its own on the connection. A failure is
// rolled back and raised as "Erro ao atualizar os campos da tabela " + key
// + "!\r" + the reason.
void PAjustaCampoLocal(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal);

// A key without a row gets one (TABELA only), committed at once.
void PGarantirLinha(TSQLConnection* Conexao, const QString& Tabela);

// The key's row; nullptr when it has none.
std::unique_ptr<TConfPesquisa> FBusca(TSQLConnection* Conexao, const QString& Tabela);
// The configuration dialog's row: made when missing, its location column
// corrected (PAjustaCampoLocal), then read; its key set in any case.
TConfPesquisa FCarregaConfiguracao(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal);
// Writes the row in one transaction (the caller's when one is open).
void PGrava(TSQLConnection* Conexao, const TConfPesquisa& Linha);

// The columns a key offers, in query order: the product catalogue's names
// for a key holding PRODUTO (the location named as ContEstoqueLocal says),
// the customer's columns and CIDADE for CLIENTE and COMBOCLIENTE, the
// material's columns with the branch's stock and cost columns and the
// group's description (DESCGRUPO) for a key holding MATERIAIS, the supplier
// search's names for COMBOFORNECE, else the columns of the table named by
// the key without "COMBO".
QStringList FCamposOferecidos(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal);

}  // namespace confPesquisa
