#pragma once

#include "access/filiais/campos_filial.h"
#include "core/interface/consulta_cep.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;
class TSQLConnection;

// A date field is blank when it holds nothing but the mask's separators and
// blanks.
bool dataFilialEmBranco(const QString& Texto);

// The rules of the branch register's fields, on the branch as plain values:
// each check takes the fields (TCamposFilial), may correct or empty them,
// and answers passed or failed with the messages to show and where the focus
// goes (TChecagemFilial). Each keeps the name of the register's check it
// answers for. The look-ups run on the register's database (the main
// window's DbMovanta) and, for the manager and regime checks, on the main
// window's connection; neither is owned.
class TChecagensFilial {
public:
    TChecagensFilial(TCustomConnection* DbMovanta, TSQLConnection* CnMovanta);

    // --- Identity, address, accounting mask and periods ---

    // Cadastrado: the code is a stored branch that the mode (anything but an
    // include) goes on to show; false for a new code or a skipped check.
    TChecagemFilial FValidaCodigo(TCamposFilial& C, bool& Cadastrado);
    TChecagemFilial FValidaNome(TCamposFilial& C);
    TChecagemFilial FValidaRazaoSocial(TCamposFilial& C);
    // A passed CNPJ/CPF is left as its digits, which the screen shows in
    // the mask of their kind (regrasFilial::TipoDocumento).
    TChecagemFilial FValidaCGC(TCamposFilial& C);
    TChecagemFilial FValidaEndereco(TCamposFilial& C);
    TChecagemFilial FValidaCidade(TCamposFilial& C);
    TChecagemFilial FValidaCEP(TCamposFilial& C);
    TChecagemFilial FValidaEstado(TCamposFilial& C);
    TChecagemFilial FValidaMascara(TCamposFilial& C);
    TChecagemFilial FValidaLancIni(TCamposFilial& C);
    TChecagemFilial FValidaLancFim(TCamposFilial& C);
    TChecagemFilial FValidaRecIni(TCamposFilial& C);
    TChecagemFilial FValidaRecFim(TCamposFilial& C);
    TChecagemFilial FValidaFiscalIni(TCamposFilial& C);
    TChecagemFilial FValidaFiscalFim(TCamposFilial& C);
    // The start of the receipts period after the branch's start-of-balance month.
    TChecagemFilial PAjustaInicioSaldo(TCamposFilial& C);
    // Entering the city code or its list asks for a known state first.
    TChecagemFilial CodCidadeEnter(TCamposFilial& C);
    // The state registration holds letters and digits only (the first check of the confirmation).
    TChecagemFilial FValidaInscEst(TCamposFilial& C);

    // --- General data, address look-up, partner and integration ---

    TChecagemFilial FValidaObrigatoriosNFe(TCamposFilial& C);
    TChecagemFilial FValidaEmailFilial(TCamposFilial& C);
    // The characters the XML documents refuse in a text: the warning, and
    // the focus on the control.
    TChecagemFilial FTextoTemCaracterInvalidoXML(const QString& Texto, const QString& NomeCampo,
                                                 const QString& Controle);
    TChecagemFilial FValidaCaracteresEspeciais(TCamposFilial& C);
    TChecagemFilial FValidaCNAEObrigatorio(TCamposFilial& C);
    TChecagemFilial FValidaCNAE(TCamposFilial& C);
    // Whether a branch other than that one is active (an empty code counts as yes).
    bool FOutraFilialAtiva(const QString& Codigo);
    // Unchecking "Ativa" of the only active branch is taken back.
    TChecagemFilial FilialAtivaClick(TCamposFilial& C);
    // Leaving the postal code fills the address when it and the city are still empty.
    static bool FPreencheEnderecoAoSairDoCEP(const TCamposFilial& C);
    // Whether the postal code is looked up on the web first: a code typed
    // and the installation's web look-up on.
    bool FBuscaCEPWeb(const QString& Cep);
    // The web answer for the postal code; nothing when the look-up failed.
    std::optional<TJSONConsultaCEP> ConsultaCEPWeb(const QString& Cep);
    // The address from the postal code: from the web answer when there is
    // one, else (also when the answer carries no postal code) from the local
    // table; the focus on the number or the address.
    TChecagemFilial PAtualizaEnderecoPorCEP(TCamposFilial& C, const std::optional<TJSONConsultaCEP>& Web);
    TChecagemFilial FValidaTipoPessoaSocio(TCamposFilial& C);
    // A passed document is left as its digits, as for FValidaCGC.
    TChecagemFilial FValidaDocumentoSocio(TCamposFilial& C);
    TChecagemFilial FValidaUsuarioSmartTEF(TCamposFilial& C);
    TChecagemFilial FValidaSenhaSmartTEF(TCamposFilial& C);
    TChecagemFilial FValidaChaveSmartTEF(TCamposFilial& C);
    // An empty CAPS code becomes 0.
    TChecagemFilial CodCapsExit(TCamposFilial& C);

    // --- NFS-e ---

    static bool FFilialUtilizaNFSe(const QString& CodEmpresa);
    // The NFS-e series group is shown for a branch that issues NFS-e to a
    // manager (MESTRE and ADMIN always).
    bool FExibeSeriesNFSe(const QString& CodEmpresa);
    // A branch without a default series gets "A", checked.
    static void PSeriePadraoNFSe(TCamposFilial& C);
    TChecagemFilial FValidaSeriePadraoNFSe(TCamposFilial& C);
    // Whether the city's municipality asks for the ISS Digital access.
    bool FMunicipioISSDigital(const QString& CodCidade);
    // Controle: "edtSenhaISS" or "edtFraseISS".
    TChecagemFilial FValidaAcessoISSDigital(TCamposFilial& C, const QString& Controle);

    // --- Accountant and treasury account ---

    TChecagemFilial FValidaUFContador(TCamposFilial& C);
    TChecagemFilial FValidaCidadeContador(TCamposFilial& C);
    TChecagemFilial FValidaEmailContador(TCamposFilial& C);
    TChecagemFilial FValidaCpfContador(TCamposFilial& C);
    TChecagemFilial FValidaCnpjContador(TCamposFilial& C);
    TChecagemFilial FValidaValidadeCRC(TCamposFilial& C);
    TChecagemFilial FValidaContaTesouraria(TCamposFilial& C);
    // The accountant's city list asks for the branch's known state first;
    // passed: it may drop down.
    TChecagemFilial MostraCidadeContadorEnter(TCamposFilial& C);
    // The description of the treasury account typed; nothing when the
    // chart has no such account.
    std::optional<QString> DescricaoConta(const QString& Conta);
    // Whether saving without the accountant's e-mail needs the user's
    // confirmation: the branch sends fiscal alerts by e-mail.
    bool FPerguntaSemEmailContador(const TCamposFilial& C);
    // The logged user is a manager (MESTRE and ADMIN always); a failed
    // look-up counts as no.
    bool FUsuarioLogadoGerente();

    // --- Referenced process ---

    // The items of the origin list.
    static const QStringList& OrigensProcesso();
    // The list item of a stored origin (1, 3, 9); -1 for any other.
    static int FIndiceOrigemProcesso(int Origem);
    // The record of the processes an origin item cites ("1010", "1020");
    // empty for "9- Outros" and for none.
    static QString RegistroDaOrigem(int Indice);
    struct TProcesso {
        int Id = 0;
        QString NumReg;
        QString NumProc;
    };
    // The referenced processes of the record (every one for an empty
    // record); raises "Houve um erro ao carregar os processos de tributos."
    QList<TProcesso> Processos(const QString& NumReg);
    TChecagemFilial FValidaProcessoC111(TCamposFilial& C);
    // The audit text of the C111 setting.
    static QString ObservacaoLog(const TCamposFilial& C);

    // --- Tax regime and defaults ---

    // The DCTF revenue codes of PIS ("P") or COFINS ("C"), code and
    // description, read once.
    const QList<QPair<QString, QString>>& CodigosDCTF(const QString& PisCofins);
    TChecagemFilial FValidaCstPadrao(TCamposFilial& C);
    TChecagemFilial FValidaCsosnPadrao(TCamposFilial& C);
    // DeSaida: run by leaving the field with Enter, where an empty code passes.
    TChecagemFilial FValidaDCTFPis(TCamposFilial& C, bool DeSaida);
    TChecagemFilial FValidaDCTFCofins(TCamposFilial& C, bool DeSaida);
    TChecagemFilial FPermiteUsarIPI(const QString& CodEmpresa);
    // False until the cash-regime notice has been shown once.
    bool AvisoRegimeCaixaExibido = false;
    TChecagemFilial PAvisoRegimeCaixa();
    TChecagemFilial rgFormaApuracaoClick(const TCamposFilial& C);
    // The confirmation's checks of the regime group, the Simples codes, the
    // DCTF codes and "Usar IPI".
    TChecagemFilial FValidaConfirmacao(TCamposFilial& C);
    // After a confirmed save or delete: the warning when the logged branch's
    // regime conflicts with its NF-e settings.
    TChecagemFilial PVerificaRegimeNFe();

private:
    TChecagemFilial validaData(QString& Texto, const char* Controle, bool Inicio);
    TChecagemFilial comparaPeriodo(TCamposFilial& C, QString TCamposFilial::*Campo, const QString& Outro,
                                   const char* Controle, bool CampoEhInicio, const QString& Msg);
    TChecagemFilial validaPeriodo(TCamposFilial& C, QString TCamposFilial::*Campo, QString TCamposFilial::*Outro,
                                  const char* Controle, bool Inicio, const QString& Msg);
    TChecagemFilial validaCidadeCep(TCamposFilial& C);
    // The branch's city code: empty when there is nothing more to check (the
    // field is off, or empty while the focus went to the city's name), the
    // refusal of a blank code or of one that is no city of the state, or
    // nothing when the code, filled to five digits, is a city of the state.
    // Final ends the messages; LimpaNome also clears the city's name shown.
    std::optional<TChecagemFilial> recusaCidade(TCamposFilial& C, QChar Final, bool LimpaNome);
    TChecagemFilial validaCodigoSimples(TCamposFilial& C, QString TCamposFilial::*Campo, const char* Controle,
                                        int Digitos, bool (*Existe)(TCustomConnection*, const QString&),
                                        const QString& Mensagem);
    TChecagemFilial validaDCTF(TCamposFilial& C, QString TCamposFilial::*Campo, const char* Controle,
                               const QString& PisCofins, bool DeSaida, const QString& Nome);
    TChecagemFilial smartTef(TCamposFilial& C, QString TCamposFilial::*Campo, const char* Controle,
                             const char* Mensagem);

    TCustomConnection* dbMovanta_;
    TSQLConnection* cnMovanta_;
    QList<QPair<QString, QString>> dctfPis_;
    QList<QPair<QString, QString>> dctfCofins_;
    bool dctfLido_[2] = {false, false};
};
