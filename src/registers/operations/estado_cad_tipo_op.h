#pragma once

#include "registers/operations/registro_tipo_operacao.h"

#include <QString>
#include <qnamespace.h>

class IVisaoCadTipoOP;
class TSQLConnection;

// What every topic of the operation-type register reads: the screen's mode
// and the branch's settings, read once when the window is created. The
// modes topic alone changes the mode fields; the others only read them.
struct TEstadoCadTipoOP {
    // The letter of the mode last started: "I" include, "A" alter, "E"
    // delete, "C" consult, "P" search (or a row picked in the search grid);
    // empty while idle.
    QString Modo;
    // A row found by consult or picked in the search grid is on screen.
    bool LinhaMostrada = false;
    // The search grid covers the form.
    bool GradeMostrada = false;
    // Set by Inclusão, Alteração, Exclusão and Consulta; cleared by
    // Cancelar, Sair and Esc.
    bool EmOperacao = false;
    // The release password was accepted for a deletion or a full alteration.
    bool Liberado = false;
    // The key of the last key-down (Qt::Key), 0 after key-up.
    int UltimaTecla = 0;

    // The branch issues NF-e / NFS-e.
    bool UsaNfe = false;
    bool UsaNfse = false;
    // PARACTB.CONTASPORFILIAL = "S".
    bool ContasPorFilial = false;
    // The optional CDOPERC columns this database has.
    TAmbienteTipoOperacao Ambiente;

    bool Inclusao() const { return Modo == u"I"; }
    bool Alteracao() const { return Modo == u"A"; }
    bool Exclusao() const { return Modo == u"E"; }
    bool Consulta() const { return Modo == u"C"; }
    // The field was left with Enter.
    bool SaiuComEnter() const { return UltimaTecla == Qt::Key_Return || UltimaTecla == Qt::Key_Enter; }
};

// What the register's topics share: its screen, the state above and the
// connection its reads and its save run on (not owned).
struct TContextoCadTipoOP {
    IVisaoCadTipoOP& Visao;
    TEstadoCadTipoOP& Estado;
    TSQLConnection* Conexao = nullptr;
};
