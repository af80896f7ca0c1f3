#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// A branch's fiscal alert configuration (one CONFIGURAALERTAFISCAL row).
// MesAnoInicioAlerta is the first month of the alert, "mm/yyyy"; SenhaEmail
// is passed through as the e-mail settings dialog stores it.
class TConfiguraalertafiscal {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Ativo, 0)
    MOVANTA_COLUNA(int, AlertaSintegra, 0)
    MOVANTA_COLUNA(int, DiaInicioAlerta, 0)
    MOVANTA_COLUNA(QString, MesAnoInicioAlerta, {})
    MOVANTA_COLUNA(int, OpcaoEnvio, 0)
    MOVANTA_COLUNA(QString, NomeRemetente, {})
    MOVANTA_COLUNA(QString, EmailOrigem, {})
    MOVANTA_COLUNA(QString, ServidorSMTP, {})
    MOVANTA_COLUNA(int, Autenticado, 0)
    MOVANTA_COLUNA(QString, UsuarioEmail, {})
    MOVANTA_COLUNA(QString, SenhaEmail, {})
    MOVANTA_COLUNA(int, CriptografiaSSL, 0)
};

// A user to alert (one USUARIOALERTAFISCAL row).
class TUsuarioalertafiscal {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA_F(int, IdConfiguraAlertaFiscal, 0, "coluna=ID_CONFIGURAALERTAFISCAL")
    MOVANTA_COLUNA(QString, Usuario, {})
};

// The users of a configuration; the list owns them.
class TColUsuarioalertafiscal : public TListaDe<TUsuarioalertafiscal> {
    Q_GADGET
public:
    TColUsuarioalertafiscal() : TListaDe<TUsuarioalertafiscal>(true) {}
    void Adiciona(std::unique_ptr<TUsuarioalertafiscal> Item) { Adicionar(Item.release()); }
};

// A month already dealt with for a branch (one LOGALERTAFISCAL row).
class TLogalertafiscal {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, MesAno, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QDateTime, DataHora, {})
    MOVANTA_COLUNA(int, EnviouEmail, 0)
    MOVANTA_COLUNA(int, AlertaSintegra, 0)
};
