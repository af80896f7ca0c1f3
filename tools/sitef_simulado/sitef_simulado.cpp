// A card library that answers as the dedicated TEF client library does, from
// a script instead of a card server and a pin pad. The environment variable
// MOVANTA_SITEF_ROTEIRO names the script, a text file in UTF-8 with one
// "key=value" a line (blank lines and lines starting with '#' are skipped):
//
//   configura=1          result of ConfiguraIntSiTefInterativoEx (default 0)
//   inicia=-5            result of IniciaFuncaoSiTefInterativo (default 10000)
//   passo=C;T;MIN;MAX;X  one step of the dialogue, in order: command C, field
//                        type T, minimum and maximum length, and the text X of
//                        the buffer (the rest of the line, ";" included)
//   fim=0                result of ContinuaFuncaoSiTefInterativo once the steps
//                        are over: 0 approved, positive refused, negative
//                        stopped (default 0)
//   registro=/tmp/x.txt  every call is appended to this file, one line each:
//                        the entry point and its arguments separated by "|"
//
// The script is read again by each configuration and each start, so a test
// may rewrite it between two transactions. Without a script the library
// configures, starts and approves at once. Texts cross the library in
// Windows-1252; only the Latin-1 letters of the script are kept, any other
// character becomes '?'. The answer typed to a supervisor's password (field
// type 500) is never written to the record.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kContinua = 10000;
constexpr int kCampoSenhaSupervisor = 500;

struct Passo {
    int comando = 0;
    int tipoCampo = 0;
    int minimo = 0;
    int maximo = 0;
    std::string texto;  // Windows-1252
};

struct Roteiro {
    int configura = 0;
    int inicia = kContinua;
    int fim = 0;
    std::vector<Passo> passos;
    std::string registro;
};

Roteiro roteiro;
bool roteiroLido = false;
bool emAndamento = false;
std::size_t proximo = 0;
int tipoCampoAnterior = 0;

std::string apara(const std::string& texto)
{
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos)
        return {};
    const auto fim = texto.find_last_not_of(" \t\r\n");
    return texto.substr(inicio, fim - inicio + 1);
}

// UTF-8 to Windows-1252, Latin-1 letters only.
std::string paraWin1252(const std::string& utf8)
{
    std::string saida;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            saida += static_cast<char>(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned ponto = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            saida += ponto < 0x100 && ponto >= 0xA0 ? static_cast<char>(ponto) : '?';
            i += 2;
        } else {
            saida += '?';
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return saida;
}

// Windows-1252 to UTF-8, Latin-1 letters only.
std::string paraUtf8(const char* texto)
{
    std::string saida;
    for (const char* p = texto ? texto : ""; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            saida += static_cast<char>(c);
        } else if (c >= 0xA0) {
            saida += static_cast<char>(0xC0 | (c >> 6));
            saida += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            saida += '?';
        }
    }
    return saida;
}

int inteiro(const std::string& texto, int padrao)
{
    const std::string t = apara(texto);
    if (t.empty())
        return padrao;
    char* fim = nullptr;
    const long valor = std::strtol(t.c_str(), &fim, 10);
    return fim && *fim == '\0' ? static_cast<int>(valor) : padrao;
}

Passo lerPasso(const std::string& valor)
{
    Passo passo;
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (int i = 0; i < 4; ++i) {
        const auto sep = valor.find(';', inicio);
        if (sep == std::string::npos) {
            partes.push_back(valor.substr(inicio));
            inicio = valor.size();
            break;
        }
        partes.push_back(valor.substr(inicio, sep - inicio));
        inicio = sep + 1;
    }
    partes.resize(4);
    passo.comando = inteiro(partes[0], 0);
    passo.tipoCampo = inteiro(partes[1], 0);
    passo.minimo = inteiro(partes[2], 0);
    passo.maximo = inteiro(partes[3], 0);
    passo.texto = paraWin1252(inicio < valor.size() ? valor.substr(inicio) : std::string());
    return passo;
}

void lerRoteiro()
{
    roteiro = Roteiro();
    roteiroLido = true;
    const char* caminho = std::getenv("MOVANTA_SITEF_ROTEIRO");
    if (!caminho || !*caminho)
        return;
    std::ifstream arquivo(caminho);
    std::string linha;
    while (std::getline(arquivo, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        const std::string aparada = apara(linha);
        if (aparada.empty() || aparada[0] == '#')
            continue;
        const auto igual = linha.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string chave = apara(linha.substr(0, igual));
        const std::string valor = linha.substr(igual + 1);
        if (chave == "configura")
            roteiro.configura = inteiro(valor, 0);
        else if (chave == "inicia")
            roteiro.inicia = inteiro(valor, kContinua);
        else if (chave == "fim")
            roteiro.fim = inteiro(valor, 0);
        else if (chave == "passo")
            roteiro.passos.push_back(lerPasso(valor));
        else if (chave == "registro")
            roteiro.registro = apara(valor);
    }
}

void garantirRoteiro()
{
    if (!roteiroLido)
        lerRoteiro();
}

void registrar(const std::string& linha)
{
    if (roteiro.registro.empty())
        return;
    std::ofstream arquivo(roteiro.registro, std::ios::app);
    arquivo << linha << '\n';
}

std::string texto(const char* valor)
{
    return paraUtf8(valor);
}

}  // namespace

extern "C" {

// Resolved by the driver, never called.
int ConfiguraIntSiTefInterativo(const char* IP, const char* Loja, const char* Terminal, int Reservado)
{
    lerRoteiro();
    registrar("ConfiguraIntSiTefInterativo|" + texto(IP) + "|" + texto(Loja) + "|" + texto(Terminal) + "|" +
              std::to_string(Reservado));
    return roteiro.configura;
}

int ConfiguraIntSiTefInterativoEx(const char* IP, const char* Loja, const char* Terminal, int Reservado,
                                  const char* ParametrosAdicionais)
{
    lerRoteiro();
    registrar("ConfiguraIntSiTefInterativoEx|" + texto(IP) + "|" + texto(Loja) + "|" + texto(Terminal) + "|" +
              std::to_string(Reservado) + "|" + texto(ParametrosAdicionais));
    return roteiro.configura;
}

int IniciaFuncaoSiTefInterativo(int Funcao, const char* Valor, const char* Cupom, const char* Data, const char* Hora,
                                const char* Operador, const char* Restricoes)
{
    lerRoteiro();
    registrar("IniciaFuncaoSiTefInterativo|" + std::to_string(Funcao) + "|" + texto(Valor) + "|" + texto(Cupom) +
              "|" + texto(Data) + "|" + texto(Hora) + "|" + texto(Operador) + "|" + texto(Restricoes));
    proximo = 0;
    tipoCampoAnterior = 0;
    emAndamento = roteiro.inicia == kContinua;
    return roteiro.inicia;
}

int ContinuaFuncaoSiTefInterativo(int* Comando, int* TipoCampo, int* TamMinimo, int* TamMaximo, char* Buffer,
                                  int TamBuffer, int Continua)
{
    garantirRoteiro();
    const bool senha = tipoCampoAnterior == kCampoSenhaSupervisor;
    registrar("ContinuaFuncaoSiTefInterativo|" + std::to_string(Continua) + "|" + (senha ? "***" : texto(Buffer)));
    *Comando = 0;
    *TipoCampo = 0;
    *TamMinimo = 0;
    *TamMaximo = 0;
    if (!emAndamento)
        return -1;
    if (proximo >= roteiro.passos.size()) {
        emAndamento = false;
        tipoCampoAnterior = 0;
        return roteiro.fim;
    }
    const Passo& passo = roteiro.passos[proximo++];
    *Comando = passo.comando;
    *TipoCampo = passo.tipoCampo;
    *TamMinimo = passo.minimo;
    *TamMaximo = passo.maximo;
    tipoCampoAnterior = passo.tipoCampo;
    if (Buffer && TamBuffer > 0) {
        const std::size_t n = std::min(passo.texto.size(), static_cast<std::size_t>(TamBuffer - 1));
        std::memcpy(Buffer, passo.texto.data(), n);
        Buffer[n] = '\0';
    }
    return kContinua;
}

int FinalizaTransacaoSiTefInterativo(int Confirma, const char* Cupom, const char* Data, const char* Hora)
{
    garantirRoteiro();
    registrar("FinalizaTransacaoSiTefInterativo|" + std::to_string(Confirma) + "|" + texto(Cupom) + "|" +
              texto(Data) + "|" + texto(Hora));
    emAndamento = false;
    return 0;
}

#ifndef SITEF_SIMULADO_SEM_PINPAD
int EscreveMensagemPermanentePinPad(const char* Mensagem)
{
    garantirRoteiro();
    registrar("EscreveMensagemPermanentePinPad|" + texto(Mensagem));
    return 0;
}
#endif

}  // extern "C"
