#pragma once

#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/topicos_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral.h"

#include <memory>

class TCustomConnection;

// The registration sheet screen's storage and checks over its view and
// state, on the connection given.
struct TTopicosFichaCadastral {
    std::unique_ptr<IArmazenamentoFichaCadastral> Armazenamento;
    std::unique_ptr<IChecagensFichaCadastral> Checagens;
};

TTopicosFichaCadastral criarTopicosFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                                                  TCustomConnection* Conexao);
