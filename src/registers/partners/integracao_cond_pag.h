#pragma once

#include "registers/partners/consultas_integracao_cond_pag.h"
#include "registers/partners/topicos_cad_cd_pra.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class IVisaoCadCdPra;
class TCustomConnection;
struct TEstadoCadCdPra;

// The payment form of a payment term and how its payments are settled
// ("Tipo de Integração"): into a bank account, into a cash account of the
// chart of accounts, or as receivables after some clearing days. Each
// look-up keeps its key (the code it stands on, which may name no row) and
// shows the row of that key; the codes are checked when left with Enter and
// again at OK.
class TIntegracaoCondPag : public IIntegracaoCondPag {
public:
    TIntegracaoCondPag(IMotorCadCdPra& Motor, IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado,
                       TCustomConnection* Conexao);

    // The kinds of "Tipo de Integração", in order (the stored value is the
    // index + 1).
    static const QStringList& Tipos();

    // --- IIntegracaoCondPag
    void FormCreate() override;
    void PMostraIntegracao() override;
    void Mostrar(const QVariantHash& Linha) override;
    void Limpar() override;
    void Habilitar(bool Sim) override;
    bool ValidarGravacao() override;
    void PreencherGravacao(QVariantHash& Linha, bool Alteracao) override;
    void LayoutAposEsc() override;
    void LayoutAposCancelar() override;

    // --- The checks (false after the warning, the edit emptied and focused)
    bool CodFormaExit2();
    bool CodBancoExit2();
    bool CodAgenExit2();
    bool ContaExit2();
    bool ContaCxaExit2();
    bool FValidaDiasCompensacao();

    // --- Handlers
    void rgTipoIntegracaoClick();
    void CodFormaChange();
    // Also the exit of MostraForma.
    void CodFormaExit();
    void MostraFormaClick();
    void MostraFormaEnter();
    void CodBancoChange();
    void CodBancoExit();
    void MostraBancoClick();
    void MostraBancoEnter();
    void CodAgenChange();
    void CodAgenExit();
    void MostraAgenciaClick();
    void MostraAgenciaEnter();
    void ContaChange();
    void ContaExit();
    void MostraContaClick();
    void MostraContaEnter();
    void ContaCxaChange();
    void ContaCxaExit();
    void MostraCxClick();
    void MostraCxEnter();
    void DiasCompensacaoExit();

    // The keys the look-ups stand on.
    const QString& ChaveForma() const { return chaveForma_; }
    const QString& ChaveBanco() const { return chaveBanco_; }
    const QString& ChaveAgencia() const { return chaveAgencia_; }
    const QString& ChaveConta() const { return chaveConta_; }
    const QString& ChaveCaixa() const { return chaveCaixa_; }

private:
    bool enter() const;
    int tipo() const;
    // A failed check: the warning, the last key forgotten, the edit emptied
    // and focused.
    bool recusa(const QString& Campo, const QString& Mensagem);
    bool bancoExiste(const QString& CodBanco) const;
    void abreAgencias(const QString& CodBanco);
    void abreContas(const QString& CodBanco, const QString& CodAgen);
    void entraLista(const char* Lista, const char* Campo);
    // Each look-up's key and the row it shows.
    void chaveFormaEm(const QString& Chave);
    void chaveBancoEm(const QString& Chave);
    void chaveAgenciaEm(const QString& Chave);
    void chaveContaEm(const QString& Chave);
    void chaveCaixaEm(const QString& Chave);

    IMotorCadCdPra& motor_;
    IVisaoCadCdPra& visao_;
    TEstadoCadCdPra& estado_;
    TConsultasIntegracaoCondPag consultas_;
    TCustomConnection* conexao_;

    QList<TFormaPgtoCondPag> formas_;
    QList<TBancoCondPag> bancos_;
    QList<TAgenciaCondPag> agencias_;
    QList<TContaCondPag> contas_;
    QList<TContaCaixaCondPag> caixas_;
    // The bank the agencies were read for, and the pair of the accounts.
    bool agenciasAbertas_ = false;
    QString agenciasBanco_;
    bool contasAbertas_ = false;
    QString contasBanco_;
    QString contasAgencia_;

    QString chaveForma_;
    QString chaveBanco_;
    QString chaveAgencia_;
    QString chaveConta_;
    QString chaveCaixa_;
};
