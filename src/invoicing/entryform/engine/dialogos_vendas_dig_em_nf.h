#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/receituario_item.h"

#include <QList>
#include <QString>

// The sales dialogs the entry form's set of dialogs hands its calls to
// (IDialogosDigEmNf::Medidas and ControleReceituario, with their
// arguments); sales registers them at start-up. Empty, the call raises
// "Rotina não implementada!".
struct TDialogoMedidasDigEmNf
    : FuncaoRegistrada<bool(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                            double& Espessura)> {};
struct TDialogoReceituarioDigEmNf : FuncaoRegistrada<bool(QList<TReceituarioItem>& Lista)> {};
