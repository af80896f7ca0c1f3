#pragma once

#include "model/produto/precos/configuracao_calculo_manual.h"

#include <QMetaProperty>

// Settings that take every component from the last calculation or the
// defaults, with the defaults of the worked example: purchase price 100,
// ICMS included 18 %, IPI 10 %, freight 5 %, margin 30 %, ICMS to be paid
// 18 %, commission 5 %. With Alteravel every component may be changed.
inline TConfiguracaoCalculoManual configuracaoDoExemplo(bool Alteravel = false)
{
    TConfiguracaoCalculoManual c;
    const QMetaObject& classe = TConfiguracaoCalculoManual::staticMetaObject;
    for (int i = 0; i < classe.propertyCount(); ++i) {
        const QByteArray nome = classe.property(i).name();
        if (nome.endsWith("NFPARAM") || (Alteravel && nome.startsWith("ALTERA")))
            classe.property(i).writeOnGadget(&c, 1);
    }
    c.SetPRECOCOMPRAVLRDEFAULT(100);
    c.SetICMSINCLUSOVLRDEFAULT(18);
    c.SetIPIVLRDEFAULT(10);
    c.SetFRETEVLRDEFAULT(5);
    c.SetMARKUPVLRDEFAULT(30);
    c.SetICMSRECOLHERVLRDEFAULT(18);
    c.SetCOMISSAOVLRDEFAULT(5);
    return c;
}
