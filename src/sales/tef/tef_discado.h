#pragma once

#include "sales/tef/tef.h"

#include <QElapsedTimer>

// The TEF driver that exchanges files with a TEF manager program on this
// machine. A request is staged as INTPOS.001 in the program folder and copied
// into the manager's request folder; the manager takes it (its status file
// INTPOS.STS appears in the answer folder) and answers with INTPOS.001 in the
// answer folder. The marker TEF_QVD.TXT stands in the program folder from the
// start of a command until the transaction is settled, and the last matching
// answer is kept in BKPTEF, so a transaction left open by a stop of the
// program is found, restored and settled before the next one.
//
// The folders of manager kind 1 are under C:\TEF_DIAL, kind 2 under
// C:\TEF_DISC and kind 3 under C:\HIPERTEF, as the managers' installations
// name them; the installation maps them to folders of this machine
// (MovantaInstalacao.ini, [Caminhos]). A kind with no mapped folders (any kind
// but 1 to 3, among them 9) has no manager: its commands are refused.
class TTefDiscado : public TTef {
public:
    // The pace of the exchange: the pause between two looks at a file, how
    // many looks the status file gets, and how long an answer is waited for
    // before the operator is asked whether to wait on.
    struct TTempos {
        int PausaMs = 1000;
        int TentativasStatus = 8;
        int EsperaRespostaMs = 120000;
    };

    TTefDiscado();
    explicit TTefDiscado(const TTempos& Tempos);

    bool FRetornaDocumento(QString& Documento) override;
    bool FModuloAdministrativo(int Bandeira, QString Identificacao) override;
    bool FConsultaCheque(int Bandeira, QString Identificacao, QString Cupom, double Valor, QString Campo006,
                         QString Campo007, QDate Data, QString Campo033, QString Campo034, QString Campo035,
                         QString Campo036, QString Campo037, QString Campo038, QString Campo039) override;
    bool FRealizaTransacao(int Bandeira, QString Identificacao, QString Cupom, double Valor) override;
    bool FConfirmaTransacao(int Bandeira) override;
    bool FNaoConfirmaTransacao(int Bandeira) override;
    bool FCancelaTransacao(int Bandeira, QString Identificacao, double Valor, QString Rede, QString Documento,
                           QDate Data, QString Hora) override;
    bool FGerenciadorAtivo(int Bandeira) override;
    bool FVerificaTransacaoPendente() override;
    bool PVerificaUltimaTransacao() override;
    bool FFuncao300(QString Cupom) override;
    bool FPagamento(int Bandeira, QString Identificacao) override;

    // Files of a manager kind on this machine; empty for a kind without
    // folders.
    static QString ArquivoRequisicao(int Bandeira);  // REQ INTPOS.001
    static QString ArquivoResposta(int Bandeira);    // RESP INTPOS.001
    static QString ArquivoStatus(int Bandeira);      // RESP INTPOS.STS
    // Files of the program folder.
    static QString ArquivoMarcador();  // TEF_QVD.TXT
    static QString ArquivoBackup(int Bandeira);

    // The question when a wait runs long; Sim waits on.
    static QString PerguntaAguardar();

private:
    bool FAguardaStatus(int Bandeira);
    bool FLeResposta(int Bandeira, QString Identificacao);
    void PCopiaRequisicao(const QString& Staging, const QString& Requisicao, int Bandeira);
    void PCopiaBackup(int Bandeira);
    bool FRestauraBackup(int& Bandeira);
    int FLocalizaResposta();
    void PApagaBackup();

    // Writes the staging request and hands it to the manager; Copia (when
    // given) is a further file the staging request is copied to first.
    void enviar(const QStringList& Linhas, int Bandeira, const QString& Copia = {});
    // CNF or NCN built from the answer being settled; empty when the answer
    // cannot be read or (NCN) has no receipt lines.
    QStringList montaConfirmacao(const QString& Comando, int Bandeira);
    // The manager is asked until it answers; false when the operator gives up.
    bool aguardaGerenciador(int Bandeira);
    void limpaResultados();
    void aplicaLinha(const QString& Linha, const QStringList& Linhas, qsizetype& Indice, bool& Aprovado);
    void pausa(int Ms);

    // The file actions, each with its trace lines.
    bool existe(const QString& Caminho);
    void apaga(const QString& Caminho);
    bool copia(const QString& De, const QString& Para);
    void criaMarcador();
    static void gravaEmDisco(const QString& Caminho);

    TTempos tempos_;
};
