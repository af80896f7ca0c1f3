#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

class TCadusua;
class TParacad;
class TParametrosBO;
class TSQLConnection;
class TSQLQuery;

// The outcome of the credential checks of a login.
enum class TResultadoCredenciais {
    Aceitas,
    UsuarioInvalido,    // no CADUSUA row for the name
    SenhaInvalida,
    UsuarioDesativado,  // CADUSUA.ATIVO "N"
};

// The data work of the login screen: what a login reads of the installation,
// the branches, the settings and the user, and the credential checks that
// both roads into the program (typed and automatic) share. Runs on the
// screen's connection (not owned); shows nothing.
//
// The settings of a login (PARACAD, through the parameters facade) are read
// at their first use and kept until NovoLogin: the branch list setting and
// the branch lock are asked once per login, however often the screen applies
// them. The movement-date rule reads them again when a date is checked, so
// it judges the date by the setting as it stands then.
class TLoginBO {
public:
    explicit TLoginBO(TSQLConnection* Conexao);
    ~TLoginBO();
    TLoginBO(const TLoginBO&) = delete;
    TLoginBO& operator=(const TLoginBO&) = delete;

    // --- The installation -------------------------------------------------

    // The registered company name (EMPRESA.EMPRESA).
    QString NomeEmpresa() const;
    // The server's date now, as "dd/mm/yyyy".
    QString DataServidorAgora() const;
    // The active branches, code and name, by code.
    QList<QPair<QString, QString>> FiliaisAtivas() const;
    // The technical requirements document: PARADIV LINKINFORMACOESMOVANTA,
    // else the installation's address.
    QString EnderecoRequisitosTecnicos() const;
    // The CNPJ of the branch row (FILIAIS.CGC); empty without a row.
    QString CnpjFilial(const QString& CodEmpresa) const;
    // Whether the user may download the maker's slips without being a
    // manager: his level on the option "FBOLQVD" of the system is "3"; without
    // that row, unless his module access type of the system is 2.
    bool PermiteBaixarBoletos(const QString& NomeUsuario, const QString& Sistema) const;
    // The usage-record service's address and token (PARADIV) into the login
    // values.
    void CarregaServicoDeUso() const;
    // The query of the MVGERAL stock triggers: its text built, and its check
    // (with its message; false: the program must end).
    void MontaConsultaTriggers();
    bool TriggersMvGeralAtivos();

    // --- The settings of the login ------------------------------------------

    // Forgets the settings read: the next use reads them again.
    void NovoLogin();
    // Whether PARACAD has the branch list setting (ABRIRCOMBOFILIAIS), and
    // whether it opens the list ("S").
    bool TemComboFiliais();
    bool AbreComboFiliais();
    // The branch every login of the installation is locked to
    // (ACESSOFILIALLOCAL 1 with a FILIALLOCAL); empty when none.
    QString FilialLocal();
    // The installation's fingerprint reader model (PARACAD.ModeloLeitorDigital,
    // trimmed); empty when there is none or it cannot be read.
    QString ModeloLeitorDigital();
    // Whether a movement date after the server's is refused
    // (BLOQLOGINDATASUPSERV "S"), read now.
    bool BloqueiaDataAposServidor();

    // --- The user -----------------------------------------------------------

    // Reads the user's CADUSUA row; false (and no user) when there is none.
    bool LeUsuario(const QString& Nome);
    // The user read last; nullptr when none.
    const TCadusua* Usuario() const { return usuario_.get(); }
    // Whether CADUSUA has the columns ATIVO and PODEMEXERDATA.
    bool TemColunaAtivo() const;
    bool TemColunaPodeMexerData() const;
    // Whether the typed password is the user's: as typed, or with the blanks
    // around it cut when AceitaAparada.
    bool SenhaConfere(const QString& Digitada, bool AceitaAparada = true) const;
    // The same check on a user read elsewhere (the release dialogs).
    static bool SenhaConfere(const TCadusua& Usuario, const QString& Digitada, bool AceitaAparada = true);
    // The checks both roads into the program run on the user read last: his
    // row, his password, his active flag (a database without the column ATIVO
    // lets him in). A user the fingerprint reader identified (no Senha) has
    // proved who he is: his password is not asked, every other check is.
    TResultadoCredenciais ConfereCredenciais(const std::optional<QString>& Senha) const;

private:
    const TParacad* paracad();

    TSQLConnection* conexao_;
    std::unique_ptr<TParametrosBO> parametros_;
    std::optional<std::shared_ptr<const TParacad>> paracad_;
    std::unique_ptr<TCadusua> usuario_;
    std::unique_ptr<TSQLQuery> triggers_;
};
