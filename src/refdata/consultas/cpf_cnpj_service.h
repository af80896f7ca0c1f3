#pragma once

#include "refdata/consultas/json_servicos.h"

#include <QDateTime>
#include <QString>

// The records read from the answers of the taxpayer-data service. Every
// member is text named after its JSON key, empty when the answer lacks it.

struct TJSONConsultaCPFCNPJLogin {
    QString login;
    QString loginTime;
    QString accessToken;
    QString accessExpiresIn;
};

struct TJSONConsultaCPF {
    QString cpf;
    QString nome;
    QString dataNascimento;
    QString situacaoCadastral;
};

struct TJSONCNPJEntidadeGenerica {
    QString codigo;
    QString descricao;
};

struct TJSONEndereco {
    QString tipoLogradouro;
    QString logradouro;
    QString numero;
    QString complemento;
    QString cep;
    QString bairro;
    QString municipio;
    QString uf;
};

struct TJSONTelefone {
    QString ddd;
    QString numero;
};

class TJSONColTelefone : public TColecaoJson<TJSONTelefone> {};

struct TJSONConsultaCNPJ {
    QString cnpj;
    QString razaoSocial;
    QString nomeFantasia;
    QString dataAbertura;
    QString tipo;
    TJSONCNPJEntidadeGenerica atividadePrincipal;
    TJSONCNPJEntidadeGenerica naturezaJuridica;
    TJSONEndereco endereco;
    QString email;
    TJSONColTelefone telefones;
    QString situacao;
};

namespace cpfcnpj {

// One entry of "detalhes" in a refusal of the taxpayer-data service.
struct TJSONConsultaErroDetalhe {
    QString mensagem;
};

class TJSONConsultaErroColDetalhe : public TColecaoJson<TJSONConsultaErroDetalhe> {};

}  // namespace cpfcnpj

struct TJSONConsultaCPFCNPJErro {
    QString timestamp;
    QString gravidade;
    QString tipo;
    QString mensagem;
    QString caminho;
    cpfcnpj::TJSONConsultaErroColDetalhe detalhes;
    QString status;
};

// The maker's taxpayer-data service: a person's registration by CPF and
// birth date, a company's by CNPJ, for the registers that fill a name and an
// address from the official records. It lives for the run and keeps only the
// access token of its last login: a query goes out with it (empty at first)
// and, when the service refuses it for want of a valid token (401 for a CPF,
// any 4xx for a CNPJ), the service logs in once and sends the query again.
// The login's secret is the SHA-256 of the key text, the minute of the
// request and the user name, so the key itself never travels. The address,
// the user name and the key text are installation settings
// (EnderecoServicoCPFCNPJ, UsuarioServicoCPFCNPJ, ChaveServicoCPFCNPJ); the
// token and the key are never logged. Every failure is an exception whose
// text is meant for the user. Used from the main thread only.
class TCPFCNPJService {
public:
    static TCPFCNPJService* getInstancia();

    TJSONConsultaCPF ConsultaCPF(const QString& Cpf, const QString& DataNascimento);
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj);
    void RealizarLogin();
    // Puts back the accents the reading of the answers took from the
    // service's usual phrases.
    static QString TrataMensagem(const QString& Texto);

    // The login body for the moment given (exposed for its checks).
    static QString CorpoLogin(const QString& Usuario, const QString& Chave, const QDateTime& Momento);
    // Forgets the token (a new run, for the tests).
    void EsquecerToken() { Token.clear(); }

private:
    TCPFCNPJService() = default;
    QString Token;
};
