#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/receituario_item.h"

#include <QList>
#include <QString>

// The sales dialogs the entry form's set of dialogs hands its calls to
// (IDialogosDigEmNf::Medidas, ControleReceituario and LancamentoDeTrocas,
// with their arguments); sales registers them at start-up. Empty, the call raises
// "Rotina não implementada!".
struct TDialogoMedidasDigEmNf
    : FuncaoRegistrada<bool(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                            double& Espessura)> {};
struct TDialogoReceituarioDigEmNf : FuncaoRegistrada<bool(QList<TReceituarioItem>& Lista)> {};
// "Lançamento de Itens de Troca": the exchange entry screen as a child of
// the main window, one instance created on first use, shown without
// waiting.
struct TTelaLancamentoTrocas : FuncaoRegistrada<void()> {};
