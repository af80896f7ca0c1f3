#pragma once

#include "model/pagamentos/boleto/servicos_boleto.h"

class TSQLConnection;

// The desktop's side of the slips: the bank-choice dialog, the print
// destination dialog "Você Deseja?" and the slips' printer. There is no
// e-mail sender nor slip preview in this program yet: both say so.
class TServicosBoletoDesktop : public IServicosBoleto {
public:
    explicit TServicosBoletoDesktop(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    // Registers one instance for the whole run.
    static void Registrar(TSQLConnection* Conexao = nullptr);

    bool FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta) override;
    QString EscolheDestino() override;
    bool EnviarEmail(const QString& Endereco, const QString& Assunto, const QString& Corpo, const QString& Anexo,
                     QString& Falha) override;
    void ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString& Impressora, bool Visualizar) override;

private:
    TSQLConnection* conexao_;
};
