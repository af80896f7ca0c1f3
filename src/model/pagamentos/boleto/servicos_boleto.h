#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TgbTitulo;

// The account a run of slips is collected through, as the bank-choice
// dialog returns it.
struct TContaBoleto {
    QString CodBanco;  // four digits, "0237"
    QString Agencia;
    QString Conta;
    QString VariacaoCarteira;
    QString NoConvenio;
    QString Carteira;  // up to three characters
    QString Modelo;
};

// One e-mail of a run of slips: to one address, with the run's PDF file.
struct TEmailBoleto {
    QString Endereco;
    QString Assunto;
    QString Corpo;
    QString Anexo;  // full path of the file attached
};

// What the slip printer asks of the desktop: the bank-choice dialog of the
// slips ("Emissão de Boleto"), the print-destination dialog and the e-mail
// of a slip file. The desktop registers its implementation; with none
// registered each call raises "Rotina não implementada!".
class IServicosBoleto {
public:
    virtual ~IServicosBoleto() = default;
    // The account chosen in mode Modo for the documents of CodDocto; false
    // on cancel or when there is nothing to choose.
    virtual bool FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta) = 0;
    // The bank choice of an invoice's slips ("Emissão de Boleto"), for
    // QtdeDocumentos slips: the banks with a slip layout when they are
    // printed on pre-printed forms (Matricial), else the collection
    // accounts. False when nothing was chosen.
    virtual bool FDefineBancoBoleto(int QtdeDocumentos, bool Matricial, TContaBoleto& Conta)
    {
        (void)QtdeDocumentos, (void)Matricial, (void)Conta;
        registroDetalhe::naoImplementada();
    }
    // The print-destination dialog with its caption prefixed by
    // "Boleto Bancário - " and its set-up button off: "I" print, "V"
    // preview, "C" cancelled.
    virtual QString EscolheDestino() = 0;
    // Sends the messages of one run, in order; for each message the reason
    // it was not sent, empty when it was.
    virtual QStringList EnviarEmails(const QList<TEmailBoleto>& Mensagens) = 0;
    // Prints (on the named printer, empty for the default one) or previews
    // the graphic slips.
    virtual void ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString& Impressora,
                                 bool Visualizar) = 0;
};

// The services of the process are Registro<IServicosBoleto>; with none
// registered each call raises "Rotina não implementada!".
