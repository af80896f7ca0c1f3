#pragma once

// The readers of the city halls' answers that scan the text for their tags
// rather than parse it: São Paulo and Campinas (success flag, messages, the
// keys of each RPS), Montes Claros (the cancellation's messages) and the
// ABRASF 2.04 cities' RPS consultation, normalised to the layout's answer.
// Each takes time in proportion to the answer, whatever it holds.

#include "nfse/engine/batches/lote_rps.h"

#include <QString>
#include <QStringList>
#include <memory>

// The answer's texts: the success flag, every "Erro" and "Alerta"
// description (the first prefixed with its name and ": ") and every key
// block of the element given.
// Campinas lists an occurrence only when a description follows it.
std::unique_ptr<TChaveRPSNFSeLista> FProcessarRPSNFSe(const QString& Texto, const QString& ElementoChave,
                                                      bool Campinas);
QStringList FListaMensagensTag(const QString& Texto, const QString& Nome, bool SoComDescricao);

// The text of each "Mensagem" of a Montes Claros answer (line ends
// removed), each followed by "\r"; empty when there is none.
QString FMensagensMOC(const QString& Texto);

// The ABRASF 2.04 RPS consultation's answer as the layout's: the ListaNfse
// wrapper around its CompNfse dropped. Empty when the answer cannot be read
// (too large, a DOCTYPE, not well-formed).
QString FNormalizaRetornoConsultaRpsNL(const QString& Saida);
