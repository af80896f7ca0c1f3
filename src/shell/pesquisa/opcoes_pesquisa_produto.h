#pragma once

#include "shell/pesquisa/consultas_pesquisa_produto_composicao.h"

#include <QString>

class TSQLConnection;

// What the settings, the search configuration and the login decide of a
// product search, read on the connection given (not owned); the dialog's
// choices and the caller's options are the dialog's.
namespace opcoesPesquisaProduto {

// How the product code is tied to the branch (PARACAD CODEMPRESAPROD): 1
// "S", 2 "M", 3 "E", 0 otherwise or without settings.
int VinculoCodigoFilial(TSQLConnection* Conexao);
// PARAPESQ EXIBEPRODBLOQDESATIVADO; 0 without settings.
int ExibeProdBloqDesativado(TSQLConnection* Conexao);
// The options of a search of the search key Tabela: its stored columns,
// decimals and branch filter (none when it has no configuration or it
// cannot be read), the settings and the logged branch and movement date.
TOpcoesPesquisaProduto Opcoes(TSQLConnection* Conexao, const QString& Tabela, int VinculoCodigoFilial);

}  // namespace opcoesPesquisaProduto
