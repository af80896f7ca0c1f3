#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class ILiberacaoPedido;

// "Informa a senha" as business code opens it: the release dialog for the
// reason CodSenha, shown modally, its requests written through Liberacao
// (none: only the release password releases). True when the release was
// granted. The release screens register it at start-up.
struct TDialogoLiberacaoSenha : FuncaoRegistrada<bool(const QString& CodSenha, ILiberacaoPedido* Liberacao)> {};
