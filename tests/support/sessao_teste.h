#pragma once

#include "core/sessao/sessao_atual.h"

#include <QString>

// The login session as the shared routines see it, for a test: a branch and
// a user logged in on the machine "CAIXA01". Registered while it lives.
class SessaoDeTeste : public ISessaoAtual {
public:
    explicit SessaoDeTeste(QString filial, QString usuario = QStringLiteral("JOAO"))
        : filial_(std::move(filial)), usuario_(std::move(usuario))
    {
        Registro<ISessaoAtual>::registrar(this);
    }
    ~SessaoDeTeste() override { Registro<ISessaoAtual>::registrar(nullptr); }
    SessaoDeTeste(const SessaoDeTeste&) = delete;
    SessaoDeTeste& operator=(const SessaoDeTeste&) = delete;

    QString CodigoFilial() override { return filial_; }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return usuario_; }
    int NivelAcesso(const QString&) override { return 0; }
    QString NomeComputador() override { return QStringLiteral("CAIXA01"); }

private:
    QString filial_;
    QString usuario_;
};
