#pragma once

#include "model/pagamentos/boleto/servicos_boleto.h"

class TSQLConnection;

// The desktop's side of the slips: the bank-choice dialog, the print
// destination dialog "Você Deseja?", the slips' printer and preview, and
// the e-mails of a run, sent through the registered e-mail form.
class TServicosBoletoDesktop : public IServicosBoleto {
public:
    explicit TServicosBoletoDesktop(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    // Registers one instance for the whole run.
    static void Registrar(TSQLConnection* Conexao = nullptr);

    bool FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta) override;
    bool FDefineBancoBoleto(int QtdeDocumentos, bool Matricial, TContaBoleto& Conta) override;
    QString EscolheDestino() override;
    QStringList EnviarEmails(const QList<TEmailBoleto>& Mensagens) override;
    void ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString& Impressora, bool Visualizar) override;

private:
    TSQLConnection* conexao_;
};
