#pragma once

#include <QString>

// What the customer register does with a key the window previews.
enum class TAcaoTeclaCliente {
    Nenhuma,
    ProximoControle,  // Enter
    Esc,              // see AcaoEsc
    SetaAcima,        // see AcaoSetaAcima
    Inclusao,         // F2 .. F8: the button's click when it is enabled
    Alteracao,
    Exclusao,
    Consulta,
    Lista,
    CicloBusca,  // F7, see FCicloBusca
    Pesquisa,
    FocoCep,         // F9
    BuscaEndereco,   // F11
    ContasFiliais,   // F12
};

// What the window shows when a key comes.
struct TEstadoTeclasCliente {
    QString Opcao;
    bool ClienteSelecionado = false;
    bool ContasFiliaisVisiveis = false;   // the per-branch accounts list
    bool FocoNaObservacao = false;        // the remark memo
    bool FocoNasGradesHistorico = false;  // due dates and movements of the history tab
    bool AbaDadosIniciais = false;
    bool EnderecoHabilitado = false;
    bool BotaoContasFiliaisVisivel = false;  // "F12 - Incluir Cta. nas Filiais"
    bool EstadoHabilitado = false;           // the state field (a customer open for editing)
};

// The fields the find-by cycle goes through.
enum class TCampoBuscaCliente { Codigo, CnpjCpf, NomeFantasia, Telefone };

// One step of the cycle: the field enabled now, the switches and status
// panel 1.
struct TPassoBuscaCliente {
    TCampoBuscaCliente Campo = TCampoBuscaCliente::Codigo;
    bool BuscaPorCNPJCPF = false;
    bool BuscaPorNomeFantasia = false;
    bool BuscaPorFone = false;
    QString Status;
};

// Where Esc is caught, first case that applies.
struct TEstadoEscCliente {
    QString Opcao;
    QString OrigemChamada;
    bool IncluindoConsultaOftalmologica = false;
    bool ListaLookupAberta = false;
    bool ContasFiliaisVisiveis = false;
    bool PesquisaVisivel = false;
    bool PrazosFormasVisivel = false;
    bool ObservacaoAmpliada = false;  // the remark memo focused and enlarged
    bool DadosOftalmologicos = false;  // PARACAD.DadosOftalmologicosCli "S"
    bool ClienteSelecionado = false;
    bool ConsultaHabilitada = false;
};

enum class TAcaoEscCliente {
    LimpaConsultaOftalmologica,
    EsvaziaLookup,  // the dropped-down list's code field emptied
    Nenhuma,
    SaiDaPesquisa,  // as "Voltar"
    FechaPrazosFormas,
    RestauraObservacao,
    FechaJanela,
    SaiDoModo,  // back to idle with empty fields
};

struct TRespostaEscCliente {
    TAcaoEscCliente Acao = TAcaoEscCliente::Nenhuma;
    // The ophthalmic consultations grid is reset first (and, in "I", the
    // grid's current consultation removed).
    bool LimpaOftalmologicos = false;
};

// The control the Up arrow is pressed on.
enum class TControleSetaAcima {
    ContasFiliais,      // the per-branch accounts grid or list
    CodStatus,          // first field of "Complementares"
    EnderecoCobranca,   // first field of "Cobrança/Entrega/NF-e"
    CampoLivre1,        // first field of "Campos Pessoais"
    Edicao,             // a plain or masked edit field, or the page control
    Outro,
};

enum class TAcaoSetaAcima {
    Nenhuma,             // the key is swallowed
    InscricaoEstadual,   // tab "Dados Iniciais", state registration field
    Email,               // tab "Complementares", e-mail field
    CepEntrega,          // tab "Cobrança/Entrega/NF-e", delivery CEP
    ControleAnterior,    // key replaced by 12 (VK_CLEAR), focus to the previous control
    Normal,              // the key keeps its meaning
};

// The keyboard of the customer register without the window: the last key
// (UltimaTecla), the action of each key, the find-by cycle of F7, Esc's
// cases and the Up arrow's jumps between tabs.
class TTeclasCadastroClientes {
public:
    int UltimaTecla() const { return ultimaTecla_; }
    // Tab stored by the window's short-cut handler.
    void PGuardaTecla(int Tecla) { ultimaTecla_ = Tecla; }

    // Stores the key and answers what the window does with it.
    TAcaoTeclaCliente FormKeyDown(int Tecla, const TEstadoTeclasCliente& Estado);
    void FormKeyUp() { ultimaTecla_ = 0; }

    // Whether F7 cycles now: in "A", "E" and "C" with no customer opened
    // for editing.
    static bool CicloBuscaPermitido(const TEstadoTeclasCliente& Estado);
    // The next field of the cycle from the one enabled now (the code
    // whenever the code field is enabled).
    static TPassoBuscaCliente FCicloBusca(TCampoBuscaCliente Atual);

    // Esc: the case that applies; in "I" and "A" the question "Deseja
    // realmente abortar esta operação?" comes first and No ends it.
    static TRespostaEscCliente AcaoEsc(const TEstadoEscCliente& Estado);
    static TAcaoSetaAcima AcaoSetaAcima(TControleSetaAcima Controle);

private:
    int ultimaTecla_ = 0;
};
