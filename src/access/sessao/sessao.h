#pragma once

#include "access/usuarios/cadusua.h"
#include "access/sessao/col_nivel_acesso.h"
#include "core/sessao/sessao_atual.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>
#include <QString>
#include <memory>

// Which program of the product line is running; each value has a
// three-letter code (see TSessao::DefineSistema). This program is KWF.
enum class TSistema : quint8 {
    KWA = 0, KXA, KXB, KXC, KXD, KWE, KWB, KWC, KXF, KXG, KXH, KX2, KXJ, KXK, ECF, KWD, KXL,
    KWF = 17, KWN, KWK, Nenhum = 20, KXM, KWJ, KXP, NFC, CTE, KXE, KXN, KWH
};

// The one login session of the running program: who is logged in, in which
// branch, for which movement date and with which level per screen. The
// login fills it; its getters raise when it is not filled, so code that runs
// before the login fails loudly instead of working on an empty branch or
// user. It also fills the shared routines' login values (ValoresLogin), so
// both always tell the same, and answers the shared routines' questions
// about the session (ISessaoAtual) from the moment it exists.
class TSessao : public ISessaoAtual {
public:
    static TSessao* getInstancia();
    static TSessao* get() { return getInstancia(); }
    // Frees the session (end of the process, and between tests); the login
    // values it filled are cleared.
    static void destruirInstancia();

    TSessao(const TSessao&) = delete;
    TSessao& operator=(const TSessao&) = delete;
    ~TSessao() override;

    // Loads the branch of that code; a code no branch has leaves the session
    // without a branch. Raises "Falha ao definir a filial logada.\r" and the
    // reason (the session is then without a branch).
    void DefineFilial(const QString& CodEmpresa);
    // The logged branch, owned by the session. Raises "Filial Logada não definida."
    TFiliais* RetornaFilial();
    bool FilialDefinida() const { return filial_ != nullptr; }
    // The name and state of the logged branch in the login values, as the
    // login's completion reads them before the session is filled.
    void DefineDadosFilial(const QString& NomeFilial, const QString& EstadoFilial);

    // Loads every branch (by code), discarding the previous list first; none
    // in the database leaves no list. Raises "Falha ao definir a coleção de
    // filial.\r" and the reason (the session is then without a list).
    void DefineColecaoFiliais();
    // The branch list, or null (never raises).
    TColFiliais* Filiais() const { return filiais_.get(); }

    // "<company>/<branch code>-<branch name>" for the status bar; empty when
    // anything is missing.
    QString RetornaDescricaoSessao();

    void DefineEmpresa(const QString& Empresa);
    QString RetornaEmpresa() const { return empresa_; }

    // Sets the system from its code, compared case-sensitively; an unknown
    // code sets TSistema::Nenhum (20). "KXQ" stands for KXG.
    void DefineSistema(const QString& Codigo);
    TSistema RetornaSistema() const { return sistema_; }
    // The code of the system (empty for 20 and 22).
    QString RetornaCodigoSistema() const;
    // The display name of the system (empty for 20, 22 and 26).
    QString RetornaNomeSistema() const;

    void DefineVersao(const QString& Versao);
    QString Versao() const { return versao_; }

    // The installation's customer code with the maker.
    void DefineCodigoCliente(const QString& Codigo);
    QString RetornaCodigoCliente() const { return codigoCliente_; }

    // 30 random digits and ASCII letters, drawn once per run.
    QString RetornaIdSessao();
    // The disk serial, asked once and kept while it is not empty.
    QString RetornaSerialHD();
    // The operating-system user name, asked every time.
    QString RetornaUsuarioWindows();
    // The database server's current date and time. Raises "Falha ao buscar
    // data/hora do servidor." for any failure.
    static QDateTime RetornaDataHoraServidor();

    // Loads the user of that name, replacing the previous one; a name no
    // user has leaves no user. Raises "Falha ao definir usuário logado.\r"
    // and the reason (the previous user stays).
    void DefineUsuario(const QString& Usuario);
    // The logged user, owned by the session. Raises "Usuário logado não definido."
    TCadusua* RetornaUsuario();

    void DefineDataMovimento(const QDateTime& Data);
    // The movement date; today (kept from then on) when none was set.
    QDateTime RetornaDataMovimento();
    // The year of the stored movement date (that of the zero date when none).
    int RetornaAnoMovimento() const;

    // The chart-of-accounts settings the login reads from the accounting
    // parameters (or from the branch when each branch keeps its own chart),
    // for the accounting routines.
    void DefineContabilidade(bool ContasPorFilial, const QString& MascaraContabil);

    // Sets the level of a screen key: a text that is not a number from 0 to
    // 3 stores 0 (no access). A key already present takes the new level and
    // moves to the end, so the most recently set keys stand last.
    void DefineNivelAcesso(const QString& Nivel, const QString& NomeForm);
    // The user's levels, owned by the session. Raises "Níveis de acesso do
    // usuário não definidos." before any level was set.
    TColNivelAcesso* RetornaNiveisAcesso();
    // Discards the levels (the login computes them again).
    void LimpaNiveisAcesso();

    // The computer's name, asked once and kept while it is not empty.
    QString RetornaNomeComputador();

    // ISessaoAtual
    QString CodigoFilial() override;
    QString CnpjFilial() override;
    QString NomeFilial() override;
    QString NomeUsuario() override;
    int NivelAcesso(const QString& NomeForm) override;
    QString NomeComputador() override;

private:
    TSessao() = default;

    std::unique_ptr<TFiliais> filial_;
    std::unique_ptr<TCadusua> usuario_;
    std::unique_ptr<TColNivelAcesso> niveisAcesso_;
    std::unique_ptr<TColFiliais> filiais_;
    QDateTime dataMovimento_;
    QString nomeComputador_;
    QString empresa_;
    TSistema sistema_ = TSistema::KWA;
    QString versao_;
    QString idSessao_;
    QString serialHD_;
    QString codigoCliente_;
};
