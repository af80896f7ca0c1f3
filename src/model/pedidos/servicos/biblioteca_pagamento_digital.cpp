/*
 * Turns a library that cannot be loaded into an exception for the caller, and a failed
 * cancellation into an error log entry.
 */
#include "model/pedidos/servicos/biblioteca_pagamento_digital.h"

#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"

namespace pagamentoDigital {

void FalhaAoCarregar(const char* Nome)
{
    throw Exception(QString::fromUtf8("Não foi possível carregar a biblioteca ") + QString::fromLatin1(Nome) +
                    QString::fromUtf8("!\rO Cancelamento de pagamento digital não funcionará."));
}

void RegistrarFalhaCancelamento(const char* Servico, const std::exception& Falha)
{
    // Nothing is rethrown here, so the caller still has to report the outcome.
    GetLogArquivo()->Erro(Servico, QStringLiteral("Falha ao cancelar Pagamento Digital: ") + MensagemDe(Falha));
}

}  // namespace pagamentoDigital
